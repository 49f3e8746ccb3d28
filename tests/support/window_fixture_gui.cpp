/*
 * Sets up word lists in a temporary folder, builds the dictionary and window on request, and reads
 * the widgets back as plain strings for comparison. StartWindow has to come before GridTexts or
 * Pool, because both go through the form pointer, which is null until then.
 */
#include "support/window_fixture_gui.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "widgets/form_controls_gui.h"
#include "widgets/string_grid_gui.h"

WindowTest::WindowTest() {
    WriteFile("General.Dic", "any\nbay\nera\ntea\ntub\nurn\n");
    WriteFile("Full.Dic", "ant\nany\nbay\nbee\nera\nnut\ntea\ntub\nurn\n");
}

// The window was given a reference to the dictionary, so it goes first, while the dictionary still
// exists.
WindowTest::~WindowTest() {
    form.reset();
    dic.reset();
}

std::string WindowTest::Folder() const {
    return dir.path().toStdString() + "/";
}

std::string WindowTest::FilePath(const std::string& name) const {
    return Folder() + name;
}

void WindowTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(FilePath(name), std::ios::binary) << bytes;
}

std::string WindowTest::ReadFile(const std::string& name) const {
    std::ifstream in(FilePath(name), std::ios::binary);
    // A file that cannot be opened reads as an empty string, so comparing with "" does not prove
    // that it exists.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TForm1& WindowTest::StartWindow() {
    dic = std::make_unique<TDic>(dialogs, Folder());
    form = std::make_unique<TForm1>(dialogs, *dic, Folder());
    return *form;
}

std::vector<std::string> WindowTest::GridTexts() const {
    std::vector<std::string> texts;
    for (int r = 0; r < form->Grid->RowCount(); ++r)
        for (int c = 0; c < form->Grid->ColCount(); ++c)
            texts.push_back(form->Grid->Cell(c, r));
    return texts;
}

std::string WindowTest::Pool() const {
    return form->Unused->text().toStdString();
}

void WindowTest::ClickItem(TRadioGroup& group, int index) {
    QRadioButton* item = group.Item(index);
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(8, item->height() / 2));
}
