#pragma once
// The player's choices that the window keeps between runs (the level, familiar
// words only), in a small INI file of one section, "Game": read when asked,
// and written with the safe save as soon as a choice changes.

#include <string>

// Where the settings file lives: "tessel.ini" in the program folder (ending in
// a separator). Every reader and writer of the file takes its path from here.
std::string SettingsFilePath(const std::string& programFolder);

// The value of key; otherwise when the file or the key is missing.
std::string ReadSetting(const std::string& file, const char* key, const std::string& otherwise);
// A yes/no value ("true" or "false", and SimpleIni's other spellings: "yes",
// "on", "1", ...); otherwise when missing or none of them.
bool ReadFlagSetting(const std::string& file, const char* key, bool otherwise);

// Sets key to value, keeping every other setting, and saves the file. False,
// with the reason in words, when it cannot be written.
bool WriteSetting(const std::string& file, const char* key, const std::string& value,
                  std::string& reason);
