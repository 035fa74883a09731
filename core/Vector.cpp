/*
 * Writes and reads vectors one component at a time through two shared loops, which the stream
 * operators call with 2, 3 or 4. The header only declares these operator templates, so other
 * sources depend on the instantiations at the end. A failed read shows only in the stream's state,
 * which the caller has to check.
 */
#include "core/Vector.h"

#include "core/ScriptArg.h"

#include <istream>
#include <ostream>
#include <type_traits>

namespace quor::tal2 {

namespace {

// v[i] yields a reference, so its type is stripped before the comparison with float; unsigned
// components take the plain operator.
template <class V>
std::ostream& writeComponents(std::ostream& os, const V& v, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            os << '/';
        // Floats in the shortest form that reads back exactly: scripts carry vectors in this form.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v[i])>, float>)
            writeFloat(os, v[i]);
        else
            os << v[i];
    }
    return os;
}

// The separator is not checked: scripts write 1/0/2, but 1,0,2 reads the same.
template <class V>
std::istream& readComponents(std::istream& is, V& v, int count)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // A separator is required: reading three components from "1 0 2" sets x = 1, takes '0'
            // as the separator, sets y = 2 and then fails, leaving z as it was.
            char separator;
            is >> separator;
        }
        is >> v[i];
    }
    return is;
}

}  // namespace

template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector2<T, P>& v) { return writeComponents(os, v, 2); }
template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector3<T, P>& v) { return writeComponents(os, v, 3); }
template <class T, class P>
std::ostream& operator<<(std::ostream& os, const BaseVector4<T, P>& v) { return writeComponents(os, v, 4); }
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector2<T, P>& v) { return readComponents(is, v, 2); }
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector3<T, P>& v) { return readComponents(is, v, 3); }
template <class T, class P>
std::istream& operator>>(std::istream& is, BaseVector4<T, P>& v) { return readComponents(is, v, 4); }

#define TARVOS_VECTOR_TEXT(V)                                     \
    template std::ostream& operator<<(std::ostream&, const V&); \
    template std::istream& operator>>(std::istream&, V&);

// A further component type or policy needs its own entry here, or its users do not link. Vec3 and
// Pos3 need none, as deduction finds their BaseVector3<float> base.
TARVOS_VECTOR_TEXT(BaseVector2<float>)
TARVOS_VECTOR_TEXT(BaseVector3<float>)
TARVOS_VECTOR_TEXT(BaseVector4<float>)
TARVOS_VECTOR_TEXT(BaseVector2<unsigned int>)
TARVOS_VECTOR_TEXT(BaseVector3<unsigned int>)

#undef TARVOS_VECTOR_TEXT

}  // namespace quor::tal2
