#include "util/settings_file.h"

#include <SimpleIni.h>
#include <filesystem>

#include "util/safe_save.h"

namespace {

const char* const kSettingsFileName = "tessel.ini";
const char* const kSection = "Game";

// A few choices; anything bigger is not ours.
constexpr std::uintmax_t kMaxSettingsBytes = 1 << 16;

// The settings as they stand. A missing or unreadable file holds none, and so
// does anything in its place that is not a regular file of a sensible size.
void ReadSettings(const std::string& file, CSimpleIniA& ini) {
    std::error_code error;
    const bool readable = std::filesystem::is_regular_file(file, error) &&
                          std::filesystem::file_size(file, error) <= kMaxSettingsBytes && !error;
    if (!readable || ini.LoadFile(file.c_str()) < 0)
        ini.Reset();
}

} // namespace

std::string SettingsFilePath(const std::string& programFolder) {
    return programFolder + kSettingsFileName;
}

std::string ReadSetting(const std::string& file, const char* key, const std::string& otherwise) {
    CSimpleIniA ini;
    ReadSettings(file, ini);
    return ini.GetValue(kSection, key, otherwise.c_str());
}

bool ReadFlagSetting(const std::string& file, const char* key, bool otherwise) {
    CSimpleIniA ini;
    ReadSettings(file, ini);
    return ini.GetBoolValue(kSection, key, otherwise);
}

bool WriteSetting(const std::string& file, const char* key, const std::string& value,
                  std::string& reason) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    ReadSettings(file, ini);
    std::string text;
    if (ini.SetValue(kSection, key, value.c_str()) < 0 || ini.Save(text) < 0) {
        reason = "out of memory";
        return false;
    }
    return SaveWholeFile(file, text, reason);
}
