#pragma once
// The main window: its controls (with their form names), its private state, the
// busy state with the STOP panel, and the declarations of every command handler.
// Each subsystem defines its own handlers in its own folder:
//   puzzle/    ShowCase, MakeHints, PrefillChange, SizegrpClick, ResetBtnClick
//   dictionary/ DicGrpClick, NextPlainWord
//   solver/    SearchBtnClick, SearchCurrentCase, SolutionFound, ShowSolutionCount
//   generator/ genBtnClick, ClearForGenerate
//   app/       the menu bar and the status bar (menus.cpp), the Game menu's button
//              commands (game_commands.cpp), status messages (status_messages.cpp)
//   play/      GridDrawCell, GridKeyDown, GridKeyPress, UnusedKeyDown, SetCurrentBtnClick;
//              undo and redo, the play timer
//   solver/    also "Check letters"
//   library/   ConfirmSaveCase, LoadPuzzle, SavePuzzle, LoadBtnClick, SaveBtnClick,
//              the puzzle code's Copy and Paste, Manage puzzles
//   print/     printing and exporting the current puzzle

#include <QKeySequence>
#include <QMainWindow>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "grading/level.h"
#include "play/pencil_marks.h"
#include "play/play_timer.h"
#include "play/undo_history.h"
#include "progress/statistics.h"
#include "puzzle/caserec.h"
#include "util/dialogs.h"
#include "util/file_places.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QWidget;
class GeneratorTables;
class TAnswerCounter;
class TDic;
class TElidedLabel;
class TRadioGroup;
class TStringGrid;
class TStopPanel;
class TPoolEdit;
struct StoredPuzzle;
struct TGridDrawState;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // dialogs: every question and message; mainDic: the dictionary every command
    // uses; programFolder: the folder (ending in a separator) of the program's files.
    TForm1(Dialogs& dialogs, TDic& mainDic, std::string programFolder, QWidget* parent = nullptr);
    // places: where the shipped files are read (ProgramFolder) and where the
    // window's files are written (DataFolder), as ChooseFilePlaces gives them.
    TForm1(Dialogs& dialogs, TDic& mainDic, const FilePlaces& places, QWidget* parent = nullptr);
    ~TForm1() override;

    // --- Controls, by their form names ---------------------------------------
    QLabel* StaticText1 = nullptr;
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* IntroPage = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QWidget* PlayPage = nullptr;
    TRadioGroup* DicGrp = nullptr;
    TElidedLabel* CurrentLbl = nullptr;
    TRadioGroup* Sizegrp = nullptr;
    QGroupBox* UserPlayGrp = nullptr;
    QLabel* Label3 = nullptr;
    TPoolEdit* Unused = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* Prefill = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* SetCurrentBtn = nullptr;
    QPushButton* ResetBtn = nullptr;
    TStringGrid* Grid = nullptr;
    QPushButton* SaveBtn = nullptr;
    QPushButton* LoadBtn = nullptr;
    TStopPanel* StopPanel = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* GenBtn = nullptr;
    QPushButton* SearchBtn = nullptr;
    QCheckBox* Debug = nullptr;
    QCheckBox* Duplicates = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* SolutionMemo = nullptr;

    // --- Menu bar and status bar (app/menus.cpp) ---------------------------------
    // Commands beyond the design's client area. Each menu command runs only when
    // the window is not busy, like the buttons.
    QMenu* GameMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    // Status bar fields: the number of answers of the current case, and the play
    // time; transient messages go to the status bar's own message area.
    QLabel* AnswersLbl = nullptr;
    QLabel* PlayTimeLbl = nullptr;
    // Adds a command to a menu; the handler does not run while busy.
    QAction* AddMenuCommand(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                            std::function<void()> handler);
    void AboutClick();
    // Game menu: the Play page's buttons, Stop and Quit (app/game_commands.cpp).
    void AddButtonCommands();
    void AddQuitCommand();
    // Stop (Escape): usable exactly while the STOP panel shows.
    QAction* StopAction = nullptr;
    // Status bar messages (app/status_messages.cpp): each goes after
    // StatusMessageTime or with the next case shown, and is cut short with "…"
    // before the answer count.
    void BuildStatusMessages();
    void StatusMessageChanged(const QString& text);
    QTimer* StatusMessageTimer = nullptr;
    std::chrono::milliseconds StatusMessageTime{5000};

    // --- Busy state (app) ------------------------------------------------------
    bool IsBusy() const;
    void ShowStopPanel(std::int32_t left, std::int32_t top);
    void HideStopPanel();
    void StopPanelClick();
    void StaticText1Click();
    // The generator's stop flag (0 run, 1 stop).
    std::int32_t Tag = 0;
    // The running operation was stopped because the window was closed: it ends
    // without a question or a message. Cleared when the next operation starts.
    bool StoppedByClose = false;
    // For the steps of a long operation: lets Qt handle pending events (a STOP
    // click, painting) when ~15 ms have passed since it last did, so that a step
    // costs a clock read. Returns true when it handled events.
    bool PumpEvents();
    std::chrono::steady_clock::time_point LastPump{};

    // --- Puzzle case (puzzle/) ---------------------------------------------------
    void ShowCase(TCaserec c);
    void MakeHints(TCaserec& c, bool reshuffle);
    void PrefillChange();
    void SizegrpClick();
    void ResetBtnClick();
    // Runs after every case that ShowCase accepted (app/case_shown.cpp).
    void CaseShown();

    // --- Dictionary (dictionary/) ------------------------------------------------
    void DicGrpClick();
    bool NextPlainWord(std::string& Word);
    // The main dictionary's plain words of that length, upper case, in its order.
    std::vector<std::string> WordsOfLength(int length);

    // --- Search (solver/) --------------------------------------------------------
    void SearchBtnClick();
    // The search's work once the case is shown: the stored solution or the search.
    void SearchShownCase();
    void ShowSolutionCount();
    // When the current search request started (for the run time).
    std::chrono::system_clock::time_point StartTime{};
    // The search of the current case with its letter pool; duplicates taken once.
    void SearchCurrentCase(const std::string& pool, bool duplicates);
    // Shows and offers to store a solution (row by row); false to stop searching.
    bool SolutionFound(const std::string& solution);
    // The status bar's answer count (solver/answer_count_gui.cpp): counts the
    // current case's answers under the duplicates box off the GUI thread, with
    // the level of a case that has one ("One answer · Medium"), cancelling the
    // count before; WaitForAnswerCount waits for it to arrive.
    void CountAnswersOfCase();
    void WaitForAnswerCount();
    std::unique_ptr<TAnswerCounter> AnswerCounter;

    // --- Generation (generator/) -------------------------------------------------
    void genBtnClick();
    void ClearForGenerate();
    // The steps Generate shares with "New puzzle with one answer": the sorted
    // word list of a size; the walk with the STOP panel up and the keep-looking
    // question (distinctWords: passing over grids that repeat a word); and the
    // new case from the grid, with the letters of hintLetters (row by row, "."
    // elsewhere; empty for none) as its hints, or "No solution found".
    std::vector<std::string> GeneratorWords(int size);
    std::optional<std::string> GenerateSolutionGrid(const GeneratorTables& tables,
                                                    bool distinctWords);
    void FinishGeneration(const std::optional<std::string>& grid, int size,
                          const std::string& hintLetters);
    // The generator's tables for MainDic's words of that size: those of the last
    // generation when the dictionary's lines and the size are still the same.
    const GeneratorTables& TablesForGenerate(int size);
    std::shared_ptr<const GeneratorTables> GenTables;
    std::uint64_t GenTablesLines = 0;
    // Game menu "New puzzle with one answer" (generator/one_answer_command_gui.cpp).
    void OneAnswerClick();

    // --- Levels (generator/one_answer_command_gui.cpp) ---------------------------
    // Game menu "Level" (Easy, Medium, Hard) and "Familiar words only": the
    // puzzles "New puzzle with one answer" makes, both remembered between runs
    // in the settings file.
    PuzzleLevel ChosenLevel = PuzzleLevel::Medium;
    QMenu* LevelMenu = nullptr;
    std::vector<QAction*> LevelActions; // in the order of kAllLevels
    QAction* FamiliarWordsAction = nullptr;
    void AddLevelChoices();
    void ChooseLevel(PuzzleLevel level);
    // Writes a choice to the settings file; a failure is told in the status bar.
    void RememberChoice(const char* key, const std::string& value);
    // The tables the one-answer command's grids are drawn from: of the familiar
    // words when the menu asks for them and the program folder has their list,
    // of all plain words otherwise (saying so in the status bar when the list
    // is missing).
    // sortedWords: GeneratorWords(size). note: a word for the status bar.
    const GeneratorTables& TablesForOneAnswer(int size, const std::vector<std::string>& sortedWords,
                                              QString& note);
    std::shared_ptr<const GeneratorTables> FamiliarTables;
    std::uint64_t FamiliarTablesLines = 0;
    // Asks whether to go on when no puzzle of the level has come yet; false
    // when stopped.
    bool KeepLookingForLevel(PuzzleLevel level);

    // --- Play and manual entry (play/) ------------------------------------------
    void GridDrawCell(QPainter& canvas, int ACol, int ARow, const QRect& Rect,
                      const TGridDrawState& State);
    void GridKeyDown(std::uint16_t& Key);
    void GridKeyPress(char& Key);
    void UnusedKeyDown(std::uint16_t Key);
    void SetCurrentBtnClick();
    // Starts manual entry mode: sets ManualEntry, shows SetCurrentBtn and makes the
    // hint count unusable until the entry ends.
    void BeginManualEntry();
    // Ends manual entry mode: clears ManualEntry, hides SetCurrentBtn and makes the
    // hint count usable again.
    void EndManualEntry();
    // While a manual entry runs, the grid shows letters that are not CurCase
    // yet: says so in the status bar and returns true, so that a command on
    // CurCase (copy, print, check) does nothing rather than act on the case
    // the entry replaces. Saving keeps to its own rule: it saves CurCase.
    bool RefusedDuringManualEntry();
    // The solved test on the grid as it stands, never during manual entry: the
    // pool is empty and the grid solves the case under the duplicates box's rule.
    bool GridIsSolved() const;
    // The solved test after a letter placed: the clock follows the grid, and
    // the first solve of the case and its history brings the solved message.
    void AnnounceIfSolved();

    // --- Undo and redo (play/play_history_gui.cpp) -------------------------------
    // Every keystroke on the grid that changes it, the start of manual entry and
    // a restart are one step each; showing a case forgets them.
    UndoHistory History;
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    void BuildPlayHistory();
    void UndoClick();
    void RedoClick();
    // Puts a state from the history on the screen, as a step of play.
    void ShowRecordedState(const std::optional<PlayState>& state);
    PlayState CurrentPlayState() const;
    void RestorePlayState(const PlayState& state);
    // Records the step from before to what the window shows now; the clock
    // follows the grid.
    void RecordStep(const PlayState& before);
    // A command that shows the case anew and is still one step (a restart, a new
    // hint count, a search): the history and the play time it had are kept aside
    // meanwhile, and the time it takes is no play time.
    struct CommandStep {
        PlayState Before;
        UndoHistory Kept;
        PlayTimer KeptTimer;
        PlayTimer::Clock::time_point Began;
    };
    CommandStep BeginCommandStep();
    void EndCommandStep(CommandStep step);
    // The hint count the window showed after its last change: the step of a new
    // value starts from it (the spin box tells only the new value).
    std::int32_t HintCountShown = 1;
    // No steps, no play time, no check marks: a case is shown or the size changed.
    void StartPlayAfresh();

    // --- Pencil marks (play/pencil_marks_gui.cpp) -------------------------------
    // In pencil mode a letter typed into an empty cell is marked there, small,
    // or its mark taken away; Delete and Space take a cell's marks away, and a
    // letter placed rules out marks in its row and column. The marks are part
    // of the state of play: each change is a step, and a case shown starts
    // without them.
    PencilMarks Marks;
    bool PencilMode = false;
    QAction* PencilModeAction = nullptr;
    QLabel* PencilModeLbl = nullptr;
    void AddPencilMarksCommand();
    void SetPencilMode(bool on);
    // A character typed in pencil mode: true when it was taken as a mark (or
    // refused with a beep in a cell with a letter), consumed.
    bool TypePencilMark(char& Key);
    // A letter now stands in the cell.
    void RuleOutMarksAfterPlacing(int col, int row);
    void ClearMarksOfCell(int col, int row);
    void PaintPencilMarks(QPainter& canvas, int col, int row, const QRect& rect);

    // --- Play timer (play/play_timer_gui.cpp) ------------------------------------
    PlayTimer Timer;
    // The timer's clock; tests replace it.
    std::function<std::chrono::steady_clock::time_point()> PlayClock = [] {
        return std::chrono::steady_clock::now();
    };
    QTimer* PlayTimeTicker = nullptr; // refreshes PlayTimeLbl while the time runs
    void BuildPlayTimer();
    // The first letter placed starts the time (not during manual entry).
    void StartPlayTime();
    // The time holds while the grid is solved and runs on while it is not.
    void FollowGridWithPlayTime(bool solved);
    void ResetPlayTime();
    // Shows the time, and keeps the ticker going exactly while the time runs.
    void ShowPlayTime();

    // --- Check letters (solver/letter_check_gui.cpp) -----------------------------
    void AddCheckLettersCommand();
    void CheckLettersClick();
    // One flag per cell of the grid, row by row: its letter is painted red.
    std::vector<bool> WrongMarks;
    bool MarkedWrong(int col, int row) const;
    // Takes away the marks and the report of a check or a next step: the grid
    // has changed.
    void ClearCheckResult();
    bool CheckReportShown = false;

    // --- Next step (grading/next_step_gui.cpp) ----------------------------------
    // Game menu "Next step": on the grid as it stands, marks the first wrong
    // letter, or places one letter that follows from the rules of reasoning
    // (one of the solution's when nothing follows), as one step of play, and
    // says why in the status bar. The placed letter's cell is framed until the
    // grid next changes.
    void AddNextStepCommand();
    void NextStepClick();
    std::string NoNextStepReason() const;
    // Places the step's letter from the pool into cell at (row by row) as one
    // step from before; false, changing nothing, when the pool lacks it.
    bool PlaceStepLetter(int at, char letter, const PlayState& before);
    int NextStepCell = -1; // row by row; -1 for none
    // Draws the marks that Check letters and Next step leave on a cell as
    // shapes: a wrong letter is underlined, the placed letter framed.
    void PaintStepMarks(QPainter& canvas, int col, int row, const QRect& rect);

    // --- Puzzle library (library/) ---------------------------------------------
    bool ConfirmSaveCase();
    void LoadPuzzle();
    void SavePuzzle();
    void LoadBtnClick();
    void SaveBtnClick();
    // SavePuzzle's work; false when nothing could be saved (a name the library
    // cannot hold, or a failed write), after telling the user.
    bool SaveCurrentCase();
    // Loading's work once a case is read (from the library or a puzzle code):
    // takes its Duplicates and dictionary choices, checks it, and makes it the
    // current case with its stored hints. False when the case is refused, after
    // telling the user.
    bool ApplyStoredPuzzle(const StoredPuzzle& stored);
    // The library name the shown case was loaded from or last saved under; empty
    // when it came from elsewhere (generated, pasted, entered by hand). Saving
    // under the name of another saved puzzle asks first.
    std::string SavedAs;
    // Game menu "Manage puzzles…" (library/library_commands_gui.cpp): deleting
    // and renaming saved puzzles.
    void ManagePuzzlesClick();

    // --- Puzzle code (library/puzzle_code_gui.cpp) -------------------------------
    // Edit menu: the current case as a code on the clipboard, and a code from the
    // clipboard (or typed in) as the current case.
    void AddPuzzleCodeCommands();
    void CopyPuzzleCode();
    void PastePuzzleCode();
    // The clipboard's text, and setting it.
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

    // --- Print and export (print/sheet_commands_gui.cpp) -------------------------
    // Game menu "Print puzzle…" (Ctrl+P) and "Export puzzle…": the current case
    // as a player's sheet, its answer on a second page when asked for.
    void AddPrintCommands();
    void PrintPuzzleClick();
    void ExportPuzzleClick();
    // The print dialog: sets up the printer and tells whether the answer goes
    // on a second page; false when cancelled. Tests put a stand-in here.
    std::function<bool(QPrinter& printer, bool& withAnswer)> RunPrintDialog;
    OpenDialogState ExportDialog;

    // --- Progress kept (progress/kept_play_gui.cpp) -------------------------------
    // The puzzle in play is kept in the data folder a moment after each change
    // and when the window closes; Game menu "Continue last puzzle" brings back
    // the one kept before this window started (start-up itself keeps nothing).
    QAction* ContinueAction = nullptr;
    QTimer* KeepPlayTimer = nullptr;
    bool KeepingPlay = false; // set once start-up is over
    bool PlayChanged = false; // since start-up: the kept play is this window's
    // The puzzle in play, as PuzzleOfCase gives it: what follows holds for it,
    // and a restart of it keeps them; another puzzle starts without.
    std::string PuzzleInPlay;
    // Help was taken on it (a next step, a letter check); a hint revealed
    // beyond the case's own shows in its grid letters.
    bool PlayHelped = false;
    // The date of the puzzle of the day the current case is; "" for another case.
    std::string DayOfPuzzle;
    void BuildKeptPlay();
    void StartKeepingPlay();
    // The play has changed: it is kept a moment later.
    void NotePlayChanged();
    void NoteHelpTaken();
    void KeepPlayNow();
    std::string KeptPlayPath() const;
    void ContinueLastPuzzleClick();

    // --- Statistics (progress/statistics_gui.cpp) ---------------------------------
    // Game menu "Statistics" and "Reset statistics..."; a solve is recorded the
    // moment the grid is solved, once per case in play.
    void AddStatisticsCommands();
    void StatisticsClick();
    void ResetStatisticsClick();
    void RecordSolve();
    std::string StatisticsPath() const;
    // The player's date of the moment (YYYY-MM-DD); tests replace it.
    std::function<std::string()> Today = [] { return LocalToday(); };

    // --- Puzzle of the day (progress/daily_puzzle_gui.cpp) ------------------------
    // While the day's puzzle is in play, the status bar holds its code, to be
    // selected and copied whole (it scrolls where it is longer than its room).
    QLineEdit* DayCodeEdit = nullptr;
    void AddDailyPuzzleCommand();
    void DailyPuzzleClick();
    void ShowDayCode();

    // --- Private state, in the order of the window's design ----------------------
    // (public so that each subsystem's handlers and the window tests can reach it)
    std::int32_t GridSize = 3;
    bool ManualEntry = false;
    TCaserec CurCase;
    std::int32_t SolutionCount = 0;
    std::vector<std::int32_t> HintOrder;
    bool CaseModified = false;
    std::string PuzzleFileName;
    bool StopSearch = false;

    Dialogs& dialogs;
    TDic& MainDic;
    const std::string ProgramFolder;
    const std::string DataFolder;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Minimising the window pauses the play time; a new palette recolours the
    // footer link.
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void BuildControls();
    void BuildFooter(QWidget* client);
    // The footer link's colour for the palette of the moment.
    void ColourFooterLink();
    void BuildIntroPage();
    void BuildPlayPage();
    void BuildChoices();
    void BuildUserPlay();
    void BuildGrid();
    void BuildCommands();
    void SetPlayTabOrder();
    void BuildMenus();
    void BuildStatusBar();
    void NameControlsForScreenReaders();
};
