/*
 * Gives 16-bit names to key codes, so that the functions translating Qt keys can return them and
 * the key handlers can compare against them. Runs of neighbouring keys are named by their first
 * member, and the others are reached by adding an offset: Digit0 + 5 is 53, the key 5. No constant
 * is 0, which leaves 0 free to mean that a key has no code.
 */
#pragma once
// Windows virtual-key codes, the key codes the grid's key handlers work with.

#include <cstdint>

namespace vk {
constexpr std::uint16_t Back = 8;
constexpr std::uint16_t Tab = 9;
constexpr std::uint16_t Clear = 12;
constexpr std::uint16_t Return = 13;
constexpr std::uint16_t Shift = 16;
constexpr std::uint16_t Control = 17;
constexpr std::uint16_t Menu = 18; // Alt
constexpr std::uint16_t Pause = 19;
constexpr std::uint16_t Capital = 20; // Caps Lock
constexpr std::uint16_t Escape = 27;
constexpr std::uint16_t Space = 32;
constexpr std::uint16_t Prior = 33; // Page Up
constexpr std::uint16_t Next = 34;  // Page Down
constexpr std::uint16_t End = 35;
constexpr std::uint16_t Home = 36;
constexpr std::uint16_t Left = 37;
constexpr std::uint16_t Up = 38;
constexpr std::uint16_t Right = 39;
constexpr std::uint16_t Down = 40;
constexpr std::uint16_t Snapshot = 44; // Print Screen
constexpr std::uint16_t Insert = 45;
constexpr std::uint16_t Delete = 46;
constexpr std::uint16_t Help = 47;
constexpr std::uint16_t Digit0 = 48; // '0'..'9' are 48..57
constexpr std::uint16_t A = 65;      // 'A'..'Z' are 65..90
constexpr std::uint16_t Z = 90;
constexpr std::uint16_t LWin = 91;
constexpr std::uint16_t Apps = 93;
// Keypad digits have codes of their own, so a handler can tell the keypad's 5 (96 + 5 = 101) from
// the 5 above the letters (53).
constexpr std::uint16_t Numpad0 = 96; // keypad digits 96..105
constexpr std::uint16_t Multiply = 106;
constexpr std::uint16_t Add = 107;
constexpr std::uint16_t Separator = 108;
constexpr std::uint16_t Subtract = 109;
constexpr std::uint16_t Decimal = 110;
constexpr std::uint16_t Divide = 111;
constexpr std::uint16_t F1 = 112; // F1..F24 are 112..135
constexpr std::uint16_t NumLock = 144;
constexpr std::uint16_t ScrollLock = 145;
// One code stands for the key, not the character: ; and : both arrive as 186.
constexpr std::uint16_t OemSemicolon = 186;    // ;:
constexpr std::uint16_t OemPlus = 187;         // =+
constexpr std::uint16_t OemComma = 188;        // ,<
constexpr std::uint16_t OemMinus = 189;        // -_
constexpr std::uint16_t OemPeriod = 190;       // .>
constexpr std::uint16_t OemSlash = 191;        // /?
constexpr std::uint16_t OemTilde = 192;        // `~
constexpr std::uint16_t OemOpenBracket = 219;  // [{
constexpr std::uint16_t OemBackslash = 220;    // \|
constexpr std::uint16_t OemCloseBracket = 221; // ]}
constexpr std::uint16_t OemQuote = 222;        // '"
} // namespace vk
