// Creating a TDic, "Dic.ini", and loading the medium or the large dictionary.

#include <SimpleIni.h>
#include <memory>

#include "dictionary/dic_files.h"
#include "dictionary/udict.h"
#include "util/message_text.h"
#include "util/safe_save.h"

// Both pointers only refer to objects held by OwnedMainDic and OwnedSpareDic. They are null until
// CreateDictionaries runs, and a second call replaces the objects, so a copy kept across it
// dangles.
TDic* MainDic = nullptr;
TDic* SpareDic = nullptr;

namespace {

const char* const kDicIniName = "Dic.ini";
const char* const kFilesSection = "Files";
// "Dic.ini" holds three paths; anything bigger is not one of ours.
constexpr std::size_t kMaxDicIniBytes = 1 << 20;

// Reads "Dic.ini" into ini. A missing, unreadable, huge or binary file leaves ini
// empty, so that every key takes its default.
void ReadDicIni(const std::string& path, CSimpleIniA& ini) {
    TextBuffer text;
    std::string reason;
    // The reason for a failed read is dropped, and Reset also clears whatever a failed parse had
    // already stored.
    if (!ReadWholeFile(path, kMaxDicIniBytes, text, reason) ||
        std::string_view(text).find('\0') != std::string_view::npos ||
        ini.LoadData(text.data(), text.size()) < 0)
        ini.Reset();
}

// An empty folder stays empty, so a name appended to it is relative to the working directory;
// "/opt/d" becomes "/opt/d/".
std::string WithSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string ExistingOrEmpty(std::string path) {
    return PathExists(path) ? path : std::string();
}

// A static inside a function is built at the first call, so other files' static objects may use it
// whatever the initialization order.
std::unique_ptr<TDic>& OwnedMainDic() {
    static std::unique_ptr<TDic> dic;
    return dic;
}

std::unique_ptr<TDic>& OwnedSpareDic() {
    static std::unique_ptr<TDic> dic;
    return dic;
}

} // namespace

TDic::TDic(Dialogs& dialogs, std::string programFolder)
    : TDic(dialogs, programFolder, programFolder) {}

TDic::TDic(Dialogs& dialogs, std::string programFolder, std::string dicIniFolder) : TDic(dialogs) {
    // Both folders must be set before the lines below, which build the settings path and the
    // default paths from them.
    programFolder_ = WithSeparator(std::move(programFolder));
    dicIniFolder_ = WithSeparator(std::move(dicIniFolder));
    CSimpleIniA ini;
    ReadDicIni(DicIniPath(), ini);
    // A configured value is taken as written; only the default gets the program folder in front. A
    // file that does not exist gives an empty path, without asking the user.
    const auto configured = [&](const char* key, const char* defaultName) {
        return ExistingOrEmpty(
            ini.GetValue(kFilesSection, key, (programFolder_ + defaultName).c_str()));
    };
    smallDicPath_ = configured("Small Dictionary", "Small.Dic");
    mediumDicPath_ = configured("Medium Dictionary", "General.Dic");
    largeDicPath_ = configured("Large Dictionary", "Full.Dic");
}

std::string TDic::DicIniPath() const {
    return dicIniFolder_ + kDicIniName;
}

// The file is read again at each call, so changes made since construction count. The value is
// copied into the returned string before ini, which owns it, is destroyed.
std::string TDic::ReadDicIniPath(const char* key, const std::string& fallback) const {
    CSimpleIniA ini;
    ReadDicIni(DicIniPath(), ini);
    return ini.GetValue(kFilesSection, key, fallback.c_str());
}

bool TDic::WriteDicIniPath(const char* key, const std::string& path) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    // The present contents are loaded first so that the other keys survive the save.
    ReadDicIni(DicIniPath(), ini);
    std::string text, reason;
    // The steps stop at the first failure, and only SaveWholeFile is given reason; it is still
    // empty when SetValue or Save failed, hence the fallback wording in the message.
    if (ini.SetValue(kFilesSection, key, path.c_str()) < 0 || ini.Save(text) < 0 ||
        !SaveWholeFile(DicIniPath(), text, reason)) {
        dialogs_.ShowMessage("Cannot write the dictionary settings file " +
                             Shortened(DicIniPath()) + ": " +
                             (reason.empty() ? std::string("out of memory") : reason));
        return false;
    }
    return true;
}

void TDic::LoadConfiguredDic(const ConfiguredDic& which) {
    // A reference to the member that which.path selects, so each assignment below changes the
    // dictionary's stored path.
    std::string& path = this->*which.path;
    path = ReadDicIniPath(which.key, programFolder_ + which.defaultName);
    if (!PathExists(path)) {
        OpenDialogState& dialog = OpenDialog1();
        dialog.Title = which.dialogTitle;
        dialog.InitialDir = programFolder_;
        // If the dialog is cancelled, the missing path is kept and still goes to LoadDicFile. If
        // the choice cannot be written, the member holds the new path but nothing is loaded.
        if (dialogs_.RunOpenDialog(dialog)) {
            path = dialog.FileName;
            if (!WriteDicIniPath(which.key, path))
                return;
        }
    }
    LoadDicFile(path);
}

void TDic::LoadMediumDic() {
    LoadConfiguredDic(
        {"Medium Dictionary", "General.Dic", "Select Medium dictionary", &TDic::mediumDicPath_});
}

void TDic::LoadLargeDic() {
    LoadConfiguredDic(
        {"Large Dictionary", "Full.Dic", "Select Large dictionary", &TDic::largeDicPath_});
}

std::int32_t TDic::FlagBit6Count() const {
    return flagBit6Count_;
}
std::int32_t TDic::FlagBit5Count() const {
    return flagBit5Count_;
}
std::int32_t TDic::FlagBit4Count() const {
    return flagBit4Count_;
}
const std::array<std::int32_t, 27>& TDic::LetterStart() const {
    return letterStart_;
}
const std::string& TDic::ProgramFolder() const {
    return programFolder_;
}
const std::string& TDic::SmallDicPath() const {
    return smallDicPath_;
}
const std::string& TDic::MediumDicPath() const {
    return mediumDicPath_;
}
const std::string& TDic::LargeDicPath() const {
    return largeDicPath_;
}

void CreateDictionaries(Dialogs& dialogs, const std::string& programFolder) {
    CreateDictionaries(dialogs, programFolder, programFolder);
}

void CreateDictionaries(Dialogs& dialogs, const std::string& programFolder,
                        const std::string& dicIniFolder) {
    OwnedMainDic() = std::make_unique<TDic>(dialogs, programFolder, dicIniFolder);
    OwnedSpareDic() = std::make_unique<TDic>(dialogs, programFolder, dicIniFolder);
    // Set only after both objects exist, since the assignments above destroy any earlier pair.
    MainDic = OwnedMainDic().get();
    SpareDic = OwnedSpareDic().get();
}
