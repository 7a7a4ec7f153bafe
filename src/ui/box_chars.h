#pragma once
// The PC's line-drawing characters (code page 437) by name. Single lines are
// "light", double lines "double"; a mixed joint names its horizontal line first
// (DOUBLE_H_DOWN_LIGHT: a double horizontal with a single line down from it).
#include <cstdint>

namespace velda::box {

inline constexpr uint8_t LIGHT_V = 179;           // │
inline constexpr uint8_t LIGHT_V_LEFT = 180;      // ┤
inline constexpr uint8_t LIGHT_DOWN_LEFT = 191;   // ┐
inline constexpr uint8_t LIGHT_UP_RIGHT = 192;    // └
inline constexpr uint8_t LIGHT_H_UP = 193;        // ┴
inline constexpr uint8_t LIGHT_H_DOWN = 194;      // ┬
inline constexpr uint8_t LIGHT_V_RIGHT = 195;     // ├
inline constexpr uint8_t LIGHT_H = 196;           // ─
inline constexpr uint8_t LIGHT_CROSS = 197;       // ┼
inline constexpr uint8_t LIGHT_UP_LEFT = 217;     // ┘
inline constexpr uint8_t LIGHT_DOWN_RIGHT = 218;  // ┌

inline constexpr uint8_t DOUBLE_V_LIGHT_LEFT = 182;   // ╢
inline constexpr uint8_t DOUBLE_V = 186;              // ║
inline constexpr uint8_t DOUBLE_DOWN_LEFT = 187;      // ╗
inline constexpr uint8_t DOUBLE_UP_LEFT = 188;        // ╝
inline constexpr uint8_t DOUBLE_V_LIGHT_RIGHT = 199;  // ╟
inline constexpr uint8_t DOUBLE_UP_RIGHT = 200;       // ╚
inline constexpr uint8_t DOUBLE_DOWN_RIGHT = 201;     // ╔
inline constexpr uint8_t DOUBLE_H_UP = 202;           // ╩
inline constexpr uint8_t DOUBLE_H_DOWN = 203;         // ╦
inline constexpr uint8_t DOUBLE_H = 205;              // ═
inline constexpr uint8_t DOUBLE_H_UP_LIGHT = 207;     // ╧
inline constexpr uint8_t DOUBLE_H_DOWN_LIGHT = 209;   // ╤
inline constexpr uint8_t LIGHT_H_UP_DOUBLE = 208;     // ╨
inline constexpr uint8_t LIGHT_H_DOWN_DOUBLE = 210;   // ╥
inline constexpr uint8_t LIGHT_H_CROSS_DOUBLE = 215;  // ╫

// The arrows of the key lines.
inline constexpr uint8_t ARROW_UP = 24;     // ↑
inline constexpr uint8_t ARROW_DOWN = 25;   // ↓
inline constexpr uint8_t ARROW_RIGHT = 26;  // →
inline constexpr uint8_t ARROW_LEFT = 27;   // ←

}  // namespace velda::box
