#pragma once
// The kinds of control the main window needs beyond Qt's own: a radio group that
// runs its handler when the selection moves to another item, a label that can be
// clicked (the footer link and the STOP panel), the upper-casing pool box, and a
// button and a check box whose captions wrap.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);

    // The selected item, -1 when none is selected.
    int ItemIndex() const;
    // Selecting another item runs OnClick, as a click on it does; the item already
    // selected runs nothing; -1 clears the selection and runs nothing.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;

    std::function<void()> OnClick;

private:
    QButtonGroup* buttons_;
};

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A one-line label that shows as much of its text as its width holds: a text
// too long for it ends in "…" after the last whole letter that fits. text()
// stays the whole text.
class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The text as the label shows it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The STOP panel: a raised green panel that acts as a button while a long
// operation runs.
class TStopPanel : public TClickLabel {
    Q_OBJECT
public:
    explicit TStopPanel(QWidget* parent);
};

// The pool box: typed and pasted letters a..z become A..Z. Every key pressed in
// it is first reported to OnKeyDown with its Windows virtual-key code; the
// keystroke then goes on as ordinary typing.
// The box shows every letter without scrolling: it takes the font of the control
// it stands in, and a text too wide for that font gets a smaller size of it, as
// large as fits (down to a least size); the box keeps its place and size.
class TPoolEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TPoolEdit(QWidget* parent);
    std::function<void(std::uint16_t)> OnKeyDown;
    // The room for the text inside the frame and the margins, as the box lays
    // out its line.
    QRect TextRect() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitFontToText();
};

// A push button whose caption wraps onto further lines when it is too wide.
class TWrapButton : public QPushButton {
    Q_OBJECT
public:
    TWrapButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A check box whose caption wraps beside its box; the whole control takes clicks.
class TWrapCheckBox : public QCheckBox {
    Q_OBJECT
public:
    TWrapCheckBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};
