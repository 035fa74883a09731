#pragma once
// The console names of the vector types; their text form is that of core/Vector.h ("1/0/2"), and an
// argument must be the whole vector ("1/0/2x" does not read). A float vector result prints its components
// as float results print.
#include "core/ConsoleValue.h"
#include "core/Vector.h"

namespace quor::tal2::console {

template <> struct TypeName<Vec2> { static constexpr const char* value = "Vec2"; };
template <> struct TypeName<Pos2> { static constexpr const char* value = "Pos2"; };
template <> struct TypeName<Vec3> { static constexpr const char* value = "Vec3"; };
template <> struct TypeName<Pos3> { static constexpr const char* value = "Pos3"; };
template <> struct TypeName<Vec4> { static constexpr const char* value = "Vec4"; };
template <> struct TypeName<BaseVector2<unsigned int>> { static constexpr const char* value = "BaseVector2<uint>"; };
template <> struct TypeName<BaseVector3<unsigned int>> { static constexpr const char* value = "BaseVector3<uint>"; };

template <>
struct FloatComponents<Vec2> : std::integral_constant<int, 2> {};
template <>
struct FloatComponents<Pos2> : std::integral_constant<int, 2> {};
template <>
struct FloatComponents<Vec3> : std::integral_constant<int, 3> {};
template <>
struct FloatComponents<Pos3> : std::integral_constant<int, 3> {};
template <>
struct FloatComponents<Vec4> : std::integral_constant<int, 4> {};

}  // namespace quor::tal2::console
