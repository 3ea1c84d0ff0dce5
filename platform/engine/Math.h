/*
 * Supplies plain float vectors, colours and boxes with arithmetic, hit tests and linear blending.
 * The functions work on values and share no state. Equality compares floats exactly, member by
 * member, so results that differ by rounding are unequal.
 */
#pragma once
// Small value types shared by the engine, the UI controls and the tweens.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
  // Lets a Vector2 stand where a Vector3 is expected, with z set to 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the engine's implicit widening
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3, Vector3) = default;
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
};

struct Color {
  // Opaque white by default, whereas clear() is black with zero alpha: halfway from clear to white
  // is 0.5 in all four channels.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// An axis-aligned rectangle: position is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so two rectangles sharing an edge both contain a point on it.
  // A negative width or height contains nothing.
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  friend bool operator==(Rect, Rect) = default;
};

// World-space box given by its centre and half extents.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  // Ignores z; edges count as inside. Centre 5 with extent 2 covers 3 to 7.
  bool Contains2D(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  friend bool operator==(Bounds, Bounds) = default;
};

// t is not clamped: Lerp(10, 20, 1.5) gives 25. Pass t through Clamp01 to stay between the ends.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine
