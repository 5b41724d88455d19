/*
 * Implements the rotation and matrix maths behind the types in the header. Quaternions are built
 * from angles, axes or a view direction and are expected to have unit length; TRS turns them into
 * matrices. Products of both kinds apply the right-hand operand first. Matrix builders start from
 * the identity that a new Matrix4x4 holds and overwrite only the entries that differ.
 */
#include "engine/scene/math.h"

namespace engine {

// Each axis gets its own half-angle quaternion, and the product reads right to left: z, then x,
// then y. Euler({0, 90, 0}) gives about (0, 0.707, 0, 0.707), which turns forward (0, 0, 1) into
// (1, 0, 0).
Quaternion Quaternion::Euler(Vector3 d) {
  float ex = d.x * Mathf::Deg2Rad * 0.5f, ey = d.y * Mathf::Deg2Rad * 0.5f, ez = d.z * Mathf::Deg2Rad * 0.5f;
  Quaternion qx{std::sin(ex), 0, 0, std::cos(ex)};
  Quaternion qy{0, std::sin(ey), 0, std::cos(ey)};
  Quaternion qz{0, 0, std::sin(ez), std::cos(ez)};
  return qy * qx * qz;
}

// The axis may have any length but must not be near zero, or the result is not a unit rotation.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// The Hamilton product, which is not commutative: a * b rotates by b first, then by a.
Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Expands q * v * inverse(q) into two cross products, which is cheaper than two full quaternion
// products. It holds for unit quaternions only.
Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

// Angles may differ from those given to Euler while describing the same rotation, since asin
// limits x to -90..90 before wrapping. For example (100, 0, 0) comes back as about (80, 180, 180).
Vector3 Quaternion::EulerAngles() const {
  // Inverse of Y * X * Z.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would return NaN.
  sinx = Mathf::Clamp(sinx, -1.0f, 1.0f);
  float ax = std::asin(sinx), ay, az;
  // Within about 0.8 degrees of straight up or down, y and z turn about the same axis and cannot
  // be told apart. The other branch then sets z to 0 and lets y carry the whole turn.
  if (std::fabs(sinx) < 0.9999f) {
    ay = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    az = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    az = 0;
  }
  // fmod keeps the sign, so -90 becomes 270. Values a hair under 360, such as 359.9999 from a tiny
  // negative angle, snap to 0 so they do not read as a full turn.
  auto wrap = [](float r) {
    float d = std::fmod(r * Mathf::Rad2Deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0;
    return d;
  };
  return {wrap(ax), wrap(ay), wrap(az)};
}

// Builds right, up and forward axes as the columns of a rotation matrix, then converts it to a
// quaternion. The given up is only a hint: u is recomputed to be perpendicular to f. It must not
// be parallel to forward, or no right axis can be derived.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  Vector3 u = Vector3::Cross(f, r);
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for a component that is known to be large, with s equal to four times it,
  // so the divisions stay well away from zero. Forward (0, 0, 1) has trace 3, s = 4 and gives the
  // identity; (0, 0, -1) has trace -1, takes the m11 branch and gives (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}

// Scales first, then rotates, then translates: each rotation column is multiplied by one scale
// factor and the fourth column is the position.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z, xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z,
        wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x; r.At(0, 1) = 2 * (xy - wz) * s.y; r.At(0, 2) = 2 * (xz + wy) * s.z;
  r.At(1, 0) = 2 * (xy + wz) * s.x; r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y; r.At(1, 2) = 2 * (yz - wx) * s.z;
  r.At(2, 0) = 2 * (xz - wy) * s.x; r.At(2, 1) = 2 * (yz + wx) * s.y; r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  r.At(0, 3) = t.x; r.At(1, 3) = t.y; r.At(2, 3) = t.z;
  return r;
}

// The camera looks down negative z: the bottom row makes w = -z, and after the divide z = -n lands
// on -1 and z = -f on 1. A 90 degree fovY gives c = 1. n and f must differ and aspect must not be
// zero.
Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  Matrix4x4 r;
  float c = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
  r.At(0, 0) = c / aspect; r.At(1, 1) = c;
  r.At(2, 2) = -(f + n) / (f - n); r.At(2, 3) = -(2 * f * n) / (f - n);
  // The identity's 1 in the corner has to be cleared, or w would become 1 - z.
  r.At(3, 2) = -1; r.At(3, 3) = 0;
  return r;
}

// Maps the box linearly onto -1..1 with w left at 1. With l = 0 and rt = 540, x = 270 lands on 0.
// Opposite edges must differ.
Matrix4x4 Matrix4x4::Orthographic(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.At(0, 0) = 2 / (rt - l); r.At(1, 1) = 2 / (t - b); r.At(2, 2) = -2 / (f - n);
  r.At(0, 3) = -(rt + l) / (rt - l); r.At(1, 3) = -(t + b) / (t - b); r.At(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // A separate result keeps both operands intact while their entries are still being read.
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += At(i, k) * o.At(k, j);
      r.At(i, j) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
          At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
          At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
          At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  float w = std::fabs(r.w) > 1e-12f ? r.w : 1e-12f;
  return {r.x / w, r.y / w, r.z / w};
}

// Drops w without dividing, which is right for TRS-style matrices but not for a perspective
// projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  return {r.x, r.y, r.z};
}

// With w = 0 the translation has no effect. Scale still applies, so a unit direction may come back
// with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
  return {r.x, r.y, r.z};
}

// The flat indices work for either storage order, because the inverse of a transpose is the
// transpose of the inverse.
Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion; fine for the few inversions a frame needs.
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses the first column of cofactors, so the determinant costs only four more products.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A matrix that is singular or nearly so yields the identity. The limit is on the determinant: a
  // uniform scale of 1e-6 gives 1e-18 and is inverted, while 1e-7 gives 1e-21 and is not.
  if (std::fabs(det) < 1e-20f) return r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

}  // namespace engine
