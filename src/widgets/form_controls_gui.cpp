/*
 * Implements controls that report to optional std::function handlers and paint or size their text
 * themselves. The wrapping button and check box let the style draw the control without its
 * caption, then draw the caption with word wrap. The elided label and the pool box keep their text
 * whole and change only the painted form or the font size.
 */
#include "widgets/form_controls_gui.h"

#include <QButtonGroup>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QValidator>

#include "widgets/string_grid_gui.h"

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignVCenter;
// QLineEdit's space between its contents rectangle and its text, on each side.
constexpr int kLineEditMargin = 2;
// The pool's font shrinks no further than this (pixels).
constexpr int kLeastPoolPixels = 8;

// Turns a..z into A..Z as the text is typed or pasted; every text is acceptable.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Works on the line edit's text in place. One character replaces one, so the cursor position
    // stays right; letters outside a to z, such as é, pass unchanged.
    State validate(QString& input, int&) const override {
        for (QChar& ch : input)
            if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
                ch = ch.toUpper();
        return Acceptable;
    }
};

} // namespace

QString TElidedLabel::ShownText() const {
    // Measures against the same rectangle paintEvent draws into, so the two must change together.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The item's index becomes the button's id, which ItemIndex, SetItemIndex and Item rely
        // on. Items fill the rows from the left: with 2 columns, item 3 goes to row 1, column 1.
        // columns must be above zero.
        buttons_->addButton(button, i);
        layout->addWidget(button, i / columns, i % columns);
    }
    // A change of selection toggles two buttons, the old one off and the new one on; testing
    // checked runs OnClick once. The signal also comes from setChecked, which is how SetItemIndex
    // reaches the handler.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && OnClick)
            OnClick();
    });
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // Any index without a button, not just -1, falls through to clearing the selection.
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        // An exclusive group refuses to uncheck its selected button, so exclusivity is lifted for
        // that one step.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

QRadioButton* TRadioGroup::Item(int index) const {
    // The cast holds because the constructor adds only radio buttons; an unknown index gives null.
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int TRadioGroup::Count() const {
    return static_cast<int>(buttons_->buttons().size());
}

void TClickLabel::mousePressEvent(QMouseEvent* event) {
    // Runs on the press, not the release. The label is still used afterwards, so the handler must
    // not delete it.
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
    QLabel::mousePressEvent(event);
}

TStopPanel::TStopPanel(QWidget* parent) : TClickLabel(QStringLiteral("STOP"), parent) {
    setAlignment(Qt::AlignCenter);
    setStyleSheet(QStringLiteral("TStopPanel { background-color: rgb(192, 220, 192); color: black;"
                                 " border: 1px solid rgb(64, 64, 64); padding: 2px; }"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

TPoolEdit::TPoolEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new UpperCaseValidator(this));
    // textChanged also follows setText, so text set by the program is fitted too.
    connect(this, &QLineEdit::textChanged, this, [this] { FitFontToText(); });
}

// A contents rectangle 100 pixels wide, without text margins, leaves 95: 2 off the left and 3 off
// the right.
QRect TPoolEdit::TextRect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // The line edit keeps 2 pixels on each side and one for the cursor after the text.
    return contents.adjusted(kLineEditMargin, 0, -kLineEditMargin - 1, 0);
}

void TPoolEdit::FitFontToText() {
    // Starts from the parent's font rather than the box's own, which may already be shrunk, so the
    // letters grow back when the text gets shorter.
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    // A font set in points has no pixel size (-1); the loop below needs a real one to count down
    // from.
    if (fitted.pixelSize() <= 0)
        fitted.setPixelSize(QFontInfo(fitted).pixelSize());
    const int room = TextRect().width();
    while (fitted.pixelSize() > kLeastPoolPixels &&
           QFontMetrics(fitted).horizontalAdvance(text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    if (fitted != font())
        setFont(fitted);
}

void TPoolEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitFontToText();
}

void TPoolEdit::keyPressEvent(QKeyEvent* event) {
    // The handler runs before the line edit acts on the key, so it still sees the old text. The
    // keypad flag goes along because Qt gives a keypad digit the same key value as one on the main
    // row.
    if (OnKeyDown)
        OnKeyDown(VirtualKeyCode(event->key(), event->modifiers() & Qt::KeypadModifier));
    QLineEdit::keyPressEvent(event);
}

TWrapButton::TWrapButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TWrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Without this the style would draw its own one-line caption beneath the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawText(area.adjusted(4, 0, -4, 0), kTextFlags | Qt::AlignHCenter, text());
}

TWrapCheckBox::TWrapCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent) {}

void TWrapCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // The style's rectangle is used for its size only; the box is centred by hand. In a control 40
    // high, a 16-pixel box starts at 12.
    option.rect =
        QRect(0, (height() - indicator.height()) / 2, indicator.width(), indicator.height());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const QRect label(indicator.width() + 6, 0, width() - indicator.width() - 6, height());
    painter.drawText(label, kTextFlags | Qt::AlignLeft, text());
}

bool TWrapCheckBox::hitButton(const QPoint& pos) const {
    // QCheckBox's own test follows the style's layout of the caption, which the wrapped text does
    // not keep to.
    return rect().contains(pos);
}
