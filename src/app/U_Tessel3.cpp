#include "app/U_Tessel3.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/form_texts.h"
#include "dictionary/udict.h"
#include "puzzle/case.h"
#include "solver/answer_count_gui.h"
#include "util/contrast.h"
#include "widgets/cell_colours_gui.h"
#include "widgets/form_controls_gui.h"
#include "widgets/memo_gui.h"
#include "widgets/string_grid_gui.h"

namespace {

// The footer is cut out of the client height: Panel1 gets 629 - 20 = 609 pixels and the footer
// starts at y = 609.
constexpr int kClientWidth = 738;
constexpr int kClientHeight = 629;
constexpr int kFooterHeight = 20;
constexpr auto kPumpInterval = std::chrono::milliseconds(15);

// Arial at a character height in pixels, as the window's design gives its fonts.
QFont Arial(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    // Pixels, not points: the controls have fixed pixel sizes, and point sizes would grow with the
    // screen's resolution setting until the texts no longer fit.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Hands back the same pointer with its own type, so that a control can be created, placed and
// stored in its typed field in one expression. Ownership stays with the parent given at creation.
template <class Widget> Widget* Place(Widget* widget, int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* PlaceLabel(const QString& text, QWidget* parent, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    // Measures the text in the font the label has now, so the parent's font has to be set before
    // this call. A longer text set later is cut off unless the label is widened, as for CurrentLbl
    // and Label4.
    label->adjustSize();
    return label;
}

QPlainTextEdit* PlaceMemo(QWidget* parent, int left, int top, int width, int height) {
    auto* memo = Place(new QPlainTextEdit(parent), left, top, width, height);
    // The program writes these texts; the person reads them.
    memo->setReadOnly(true);
    // A permanent bar keeps the wrapping width the same whether or not the text outgrows the memo.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nothing is out of reach without this bar, since QPlainTextEdit wraps at its own width by
    // default.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return memo;
}

} // namespace

TForm1::TForm1(Dialogs& dialogs, TDic& mainDic, std::string programFolder, QWidget* parent)
    : TForm1(dialogs, mainDic, FilePlaces{programFolder, programFolder}, parent) {}

TForm1::TForm1(Dialogs& dialogs, TDic& mainDic, const FilePlaces& places, QWidget* parent)
    : QMainWindow(parent), dialogs(dialogs), MainDic(mainDic), ProgramFolder(places.ShippedFolder),
      DataFolder(places.DataFolder) {
    BuildControls();
    FormCreate();
    StartKeepingPlay();
}

// Defined here because the header only declares TAnswerCounter, and a unique_ptr needs the
// complete type to delete its object.
TForm1::~TForm1() = default;

void TForm1::BuildControls() {
    setWindowTitle(QStringLiteral("Tessel, Versiob 3.0"));
    setFont(Arial(16));
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    Panel1 = Place(new QWidget(client), 0, 0, kClientWidth, kClientHeight - kFooterHeight);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setDocumentMode(true);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(PageControl1);
    BuildFooter(client);
    BuildIntroPage();
    BuildPlayPage();
    BuildMenus();
    BuildStatusBar();
    NameControlsForScreenReaders();
    // The client area keeps its design size; the menu bar and the status bar add
    // their own heights around it.
    setFixedSize(kClientWidth,
                 kClientHeight + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TForm1::BuildFooter(QWidget* client) {
    auto* link = new TClickLabel(QString::fromUtf8(FooterLinkText), client);
    link->setGeometry(0, kClientHeight - kFooterHeight, kClientWidth, kFooterHeight);
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    QFont font = Arial(13, true);
    font.setUnderline(true);
    link->setFont(font);
    link->OnClick = [this] { StaticText1Click(); };
    StaticText1 = link;
    ColourFooterLink();
}

// Blue, as links are, and as light a blue as the window's colour needs for the
// link to be read on it.
void TForm1::ColourFooterLink() {
    const QColor blue =
        ReadableOn(QColor(Qt::blue), palette().color(QPalette::Window), kTextContrast);
    StaticText1->setStyleSheet(QStringLiteral("color: %1;").arg(blue.name()));
}

void TForm1::BuildIntroPage() {
    IntroPage = new QWidget;
    PageControl1->addTab(IntroPage, QStringLiteral("  Introduction  "));
    Memo2 = PlaceMemo(IntroPage, 24, 31, 697, 522);
    Memo2->setFont(Arial(13));
    QPalette palette = Memo2->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 234));
    palette.setColor(QPalette::Window, QColor(255, 255, 234));
    // Dark letters on the light page, whatever the desktop's colours.
    palette.setColor(QPalette::Text, QColor(Qt::black));
    Memo2->setPalette(palette);
    Memo2->setAutoFillBackground(true);
    Memo2->setPlainText(IntroductionText());
}

void TForm1::BuildPlayPage() {
    PlayPage = new QWidget;
    PlayPage->setFont(Arial(13));
    PageControl1->addTab(PlayPage, QStringLiteral("  Play  "));
    BuildChoices();
    BuildUserPlay();
    BuildGrid();
    BuildCommands();
    SetPlayTabOrder();
    // Typing plays at once when the Play page comes to the front.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == PlayPage)
            Grid->setFocus();
    });
}

// Tab walks the Play page as it reads: the grid, the pool, the hint count, the
// two choices, the buttons from the top down, the check boxes. The memos, which
// only show texts, take the focus by a click.
void TForm1::SetPlayTabOrder() {
    std::vector<QWidget*> order = {Grid, Unused, Prefill};
    for (const TRadioGroup* group : {Sizegrp, DicGrp})
        for (int i = 0; i < group->Count(); ++i)
            order.push_back(group->Item(i));
    order.insert(order.end(),
                 {GenBtn, SetCurrentBtn, SearchBtn, ResetBtn, SaveBtn, LoadBtn, Debug, Duplicates});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    SolutionMemo->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::BuildChoices() {
    DicGrp = Place(new TRadioGroup(QStringLiteral("Select Dictionary"),
                                   {QStringLiteral("Medium (Faster searches with fewer word "
                                                   "choices}"),
                                    QStringLiteral("Large (Slower searches but with more word "
                                                   "choices) ")},
                                   1, PlayPage),
                   19, 6, 364, 76);
    DicGrp->SetItemIndex(0);
    DicGrp->OnClick = [this] { DicGrpClick(); };

    CurrentLbl = new TElidedLabel(QStringLiteral("Current Puzzle: "), PlayPage);
    // Wide enough for long names, but never under the instructions beside it; a
    // longer name is cut short with "…".
    CurrentLbl->setGeometry(25, 94, 351, CurrentLbl->sizeHint().height());

    Sizegrp =
        Place(new TRadioGroup(QStringLiteral("Puzzle size"),
                              {QStringLiteral("3x3"), QStringLiteral("4x4"), QStringLiteral("5x5")},
                              3, PlayPage),
              19, 119, 364, 51);
    Sizegrp->SetItemIndex(0);
    Sizegrp->OnClick = [this] { SizegrpClick(); };
}

void TForm1::BuildGrid() {
    Grid = Place(new TStringGrid(PlayPage), 19, 332, 190, 189);
    Grid->setFont(Arial(31));
    Grid->SetColCount(3);
    Grid->SetRowCount(3);
    Grid->OnDrawCell = [this](QPainter& canvas, int col, int row, const QRect& rect,
                              const TGridDrawState& state) {
        GridDrawCell(canvas, col, row, rect, state);
    };
    // Both key handlers get the key by reference, so a change they make to it reaches the grid.
    Grid->OnKeyDown = [this](std::uint16_t& key) { GridKeyDown(key); };
    Grid->OnKeyPress = [this](char& key) { GridKeyPress(key); };
}

void TForm1::BuildUserPlay() {
    UserPlayGrp = Place(new QGroupBox(QStringLiteral("User play"), PlayPage), 19, 175, 370, 145);
    UserPlayGrp->setFont(Arial(17, true));
    Label3 =
        PlaceLabel(QStringLiteral("Use these letters to fill  in grid words"), UserPlayGrp, 13, 25);
    Unused = Place(new TPoolEdit(UserPlayGrp), 13, 50, 276, 27);
    Unused->setText(QStringLiteral("BAAENRTUY"));
    Unused->OnKeyDown = [this](std::uint16_t key) { UnusedKeyDown(key); };
    Label1 = PlaceLabel(QStringLiteral("Show"), UserPlayGrp, 19, 88);
    Prefill = Place(new QSpinBox(UserPlayGrp), 69, 84, 44, 29);
    Prefill->setRange(0, 9);
    // Set before the connection below: valueChanged would otherwise run PrefillChange before
    // FormCreate has filled CurCase and HintOrder.
    Prefill->setValue(1);
    connect(Prefill, &QSpinBox::valueChanged, this, [this] { PrefillChange(); });
    Label2 = PlaceLabel(QStringLiteral(" hint letters"), UserPlayGrp, 113, 88);

    SetCurrentBtn = Place(new QPushButton(QStringLiteral("Set as current case"), UserPlayGrp), 219,
                          81, 139, 20);
    SetCurrentBtn->setFont(Arial(13, true));
    SetCurrentBtn->hide();
    connect(SetCurrentBtn, &QPushButton::clicked, this, [this] { SetCurrentBtnClick(); });
    ResetBtn = Place(new QPushButton(QStringLiteral("Restart current case"), UserPlayGrp), 219, 113,
                     145, 19);
    ResetBtn->setFont(Arial(13));
    connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetBtnClick(); });
}

void TForm1::BuildCommands() {
    SaveBtn = Place(new QPushButton(QStringLiteral("Save current puzzle..."), PlayPage), 237, 489,
                    139, 20);
    connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
    LoadBtn =
        Place(new QPushButton(QStringLiteral("Load a puzzle... "), PlayPage), 235, 527, 139, 19);
    connect(LoadBtn, &QPushButton::clicked, this, [this] { LoadBtnClick(); });

    Memo1 = Place(new QPlainTextEdit(PlayPage), 401, 13, 314, 188);
    Memo1->setReadOnly(true);
    // Like the design's memo without scroll bars: the instructions use the full width.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(ManualEntryInstructions().join(QLatin1Char('\n')));

    GenBtn = Place(new TWrapButton(QStringLiteral("Generate a new random puzzle. "), PlayPage), 408,
                   205, 313, 44);
    GenBtn->setFont(Arial(17, true));
    connect(GenBtn, &QPushButton::clicked, this, [this] { genBtnClick(); });
    SearchBtn = Place(
        new TWrapButton(QStringLiteral("Show or run a program search for  solution"), PlayPage),
        399, 261, 314, 52);
    SearchBtn->setFont(Arial(17, true));
    connect(SearchBtn, &QPushButton::clicked, this, [this] { SearchBtnClick(); });

    Debug = Place(
        new TWrapCheckBox(QStringLiteral("Show intermediate solution search steps"), PlayPage), 408,
        320, 153, 41);
    Duplicates =
        Place(new TWrapCheckBox(QStringLiteral("Allow duplicate words in solutions"), PlayPage),
              568, 320, 145, 41);
    Label4 = PlaceLabel(QStringLiteral("0 Solutions found"), PlayPage, 407, 381);
    // Room for the longest caption, the count with the run time.
    Label4->resize(314, Label4->height());
    SolutionMemo = PlaceMemo(PlayPage, 407, 400, 314, 153);

    StopPanel = Place(new TStopPanel(PlayPage), 392, -8, 313, 100);
    StopPanel->setFont(Arial(20, true));
    StopPanel->OnClick = [this] { StopPanelClick(); };
    // Needed for IsBusy: a child that was never hidden appears with its window and would count as
    // a running operation.
    StopPanel->hide();
}

// Controls whose caption does not say what they hold; the grid names itself.
void TForm1::NameControlsForScreenReaders() {
    Memo2->setAccessibleName(QStringLiteral("Introduction"));
    Unused->setAccessibleName(QStringLiteral("Letters to place"));
    Prefill->setAccessibleName(QStringLiteral("Hint letters shown"));
    Memo1->setAccessibleName(QStringLiteral("How to enter a puzzle by hand"));
    SolutionMemo->setAccessibleName(QStringLiteral("Solutions found"));
    StopPanel->setAccessibleName(QStringLiteral("Stop"));
    StopPanel->setAccessibleDescription(QStringLiteral("Stops the generation or the search"));
}

void TForm1::FormCreate() {
    ReformatMemo(*Memo2);
    MainDic.LoadMediumDic();
    PuzzleFileName = DataFolder + "PuzzleFile.ini";
    CurCase = DefaultCase();
    HintOrder = DefaultHintOrder();
    MakeHints(CurCase, false);
    CurCase.Name = "Default";
    SavedAs = CurCase.Name; // the start-up case is the sample library's "Default"
    ShowCase(CurCase);
    ManualEntry = false;
    CaseModified = false;
    Prefill->setEnabled(true);
    SetMemoMargins(*Memo2, 20, 20, 20, 20);
    PageControl1->setCurrentWidget(IntroPage);
}

bool TForm1::IsBusy() const {
    // Not isVisible: the panel sits on the Play page, so that would turn false as soon as the
    // Introduction page came to the front, with the operation still running.
    return !StopPanel->isHidden();
}

void TForm1::ShowStopPanel(std::int32_t left, std::int32_t top) {
    // The play as the player left it, before the operation fills the grid.
    if (KeepPlayTimer->isActive())
        KeepPlayNow();
    StoppedByClose = false;
    StopAction->setEnabled(true);
    StopPanel->move(left, top);
    StopPanel->show();
    StopPanel->raise();
    dialogs.SetCursor(MouseCursor::Wait);
}

void TForm1::HideStopPanel() {
    StopPanel->hide();
    StopAction->setEnabled(false);
    dialogs.SetCursor(MouseCursor::Normal);
}

// Sets the flags of both kinds of operation, so it need not know which one runs. The panel stays
// up until that operation ends.
void TForm1::StopPanelClick() {
    Tag = 1;
    StopSearch = true;
}

bool TForm1::PumpEvents() {
    const auto now = std::chrono::steady_clock::now();
    // With the last round at 100 ms, a call at 110 returns at once and a call at 115 handles
    // events.
    if (now - LastPump < kPumpInterval)
        return false;
    // Stored before the events run, so that a nested call from one of their handlers normally
    // returns at once.
    LastPump = now;
    // Any handler can run in here, closeEvent included, so the caller must expect changed flags
    // afterwards.
    QCoreApplication::processEvents();
    return true;
}

void TForm1::StaticText1Click() {
    QDesktopServices::openUrl(FooterLinkUrl(ProgramFolder));
}

// Closing is never refused and asks nothing. A long operation still running sees
// its stop flag at its next step and ends quietly, so the program does not run on
// unseen and nothing pops up after the window is gone.
void TForm1::closeEvent(QCloseEvent* event) {
    if (IsBusy()) {
        StopPanelClick();
        StoppedByClose = true;
    }
    KeepPlayNow();
    event->accept();
}
