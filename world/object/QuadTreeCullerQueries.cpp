// The quad tree's sphere and direction queries: a walk lists the nodes the shape meets, their entries are
// gathered, each once per query by its stamp, and then tested. No step branches on what it reads where it
// can help it: no guess would foresee it.
#include "world/object/QuadTreeCuller.h"

#include "world/api/IObject.h"
#include "world/object/CullerLanes.h"
#include "world/object/ObjectPredicator.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace quor::tal2::world {

namespace {

using namespace lanes;

// A predicator reads an object's first cache line, with its flags.
void prefetchObject(const IObject* object) { __builtin_prefetch(object); }

// For each set of met children (bit i: child i), the numbers of the met ones among the four, in order.
constexpr Refs kMetChildren[16] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {2, 0, 0, 0}, {0, 2, 0, 0},
    {1, 2, 0, 0}, {0, 1, 2, 0}, {3, 0, 0, 0}, {0, 3, 0, 0}, {1, 3, 0, 0}, {0, 1, 3, 0}, {2, 3, 0, 0}, {0, 2, 3, 0},
    {1, 2, 3, 0}, {0, 1, 2, 3}};

// A list held in place is copied as its words and the word after them: two sets of four.
constexpr std::size_t kListCopy = 8;
static_assert(SlotList::kInline + 1 == kListCopy);

// The depth of a walk's stack: each level adds at most three waiting siblings.
constexpr int kWalkStack = 64;

}  // namespace

bool QuadTreeCuller::stampIfNew(std::uint32_t slot) {
    std::uint8_t& stamp = mStamps[slot];
    if (stamp == mQueryStamp)
        return false;
    stamp = mQueryStamp;
    return true;
}

void QuadTreeCuller::nextQuery() {
    // After 255 queries the stamps come round again: none may keep one that a later query takes.
    if (++mQueryStamp == 0) {
        std::fill(mStamps.begin(), mStamps.end(), std::uint8_t(0));
        mQueryStamp = 1;
    }
}

const QuadTreeCuller::Slot& QuadTreeCuller::refresh(std::uint32_t slot) {
    IObject* object = mSlots[slot].mObject;
    if (mSlotCopies[slot].mCopied && object->mChangeCount == mSlotCopies[slot].mCount) {
        mSlots[slot].mSeen = currentObjectChanges();
        return mSlots[slot];
    }
    const float radius = object->getBoundingRadius();
    const Vec3 position = object->getAbsoluteTransformation().at(3);
    Slot& s = mSlots[slot];
    SlotCopy& copy = mSlotCopies[slot];
    s.mRadius = radius;
    s.mPosition = position;
    // Asking may have brought the object up to date, which counts.
    copy.mCount = object->mChangeCount;
    copy.mCopied = copy.mCopies;
    s.mSeen = copy.mCopies ? currentObjectChanges() : 0;
    return s;
}

void QuadTreeCuller::getObjects(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    if (!mRoot)
        return;
    nextQuery();
    sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::appendGetObjects(const Vec3& centre, float radius, Objects& objects,
    ObjectPredicator* predicator) {
    if (mRoot)
        sphereQuery(centre, radius, objects, predicator);
}

void QuadTreeCuller::sphereQuery(const Vec3& centre, float radius, Objects& objects, ObjectPredicator* predicator) {
    const std::uint32_t* const end = gatherVisited(sphereWalk(centre, radius));
    const std::uint32_t* const begin = mGathered.data();
    const auto touches = [&](const Slot& s) {
        const float touch = s.mRadius + radius;
        return (centre - s.mPosition).getMagnitudeSqr() < touch * touch;
    };
    if (!predicator) {
        // Nothing but the copies is read while they are true, and the test does not branch on them: four
        // entries at a time, lane for lane the arithmetic of one.
        IObject** const found = mFound.data();
        IObject** last = found;
        const std::uint32_t* at = begin;
        const Lanes cx = splat(centre.x), cy = splat(centre.y), cz = splat(centre.z), reach = splat(radius);
        // A slot's position and radius, side by side.
        const auto placeOf = [](const Slot& s) {
            Lanes place;
            std::memcpy(&place, reinterpret_cast<const char*>(&s) + offsetof(Slot, mPosition), sizeof place);
            return place;
        };
        for (; end - at >= 4; at += 4) {
            // Copies known true now are all read without asking, as placed() would.
            const std::uint64_t now = currentObjectChanges();
            const Slot* slots = mSlots.data();
            if (slots[at[0]].mSeen != now || slots[at[1]].mSeen != now || slots[at[2]].mSeen != now ||
                slots[at[3]].mSeen != now) {
                for (int k = 0; k < 4; ++k)
                    placed(at[k]);
                slots = mSlots.data();
            }
            const Slot* const four[4] = {&slots[at[0]], &slots[at[1]], &slots[at[2]], &slots[at[3]]};
            Lanes x = placeOf(*four[0]), y = placeOf(*four[1]), z = placeOf(*four[2]), r = placeOf(*four[3]);
            transpose(x, y, z, r);
            const Lanes dx = cx - x, dy = cy - y, dz = cz - z, touch = r + reach;
            const unsigned inside = laneBits(dx * dx + dy * dy + dz * dz < touch * touch);
            for (int k = 0; k < 4; ++k) {
                *last = four[k]->mObject;
                last += (inside >> k) & 1;
            }
        }
        for (; at != end; ++at) {
            const Slot& s = placed(*at);
            *last = s.mObject;
            last += touches(s);
        }
        objects.insert(objects.end(), found, last);
        return;
    }
    // The predicator reads every object, which lies anywhere in memory: the objects are sent for first and
    // asked once they have had time to arrive, in the order the walk met them.
    for (const std::uint32_t* at = begin; at != end; ++at)
        prefetchObject(mSlots[*at].mObject);
    for (const std::uint32_t* at = begin; at != end; ++at) {
        IObject* object = mSlots[*at].mObject;
        if (predicator->predicate(object) && touches(placed(*at)))
            objects.push_back(object);
    }
}

template <class Meets>
std::size_t QuadTreeCuller::walk(Meets meets) {
    if (!meets(splat(mRootX), splat(mRootZ), splat(mRootRadius))[0])
        return 0;
    std::uint32_t* const visited = mVisited.data();
    std::size_t count = 0;
    if (isLeafIndex(0)) {
        visited[0] = 0;
        return holdsOwn(0) ? 1 : 0;
    }
    // The children of the node that hold registrations below them and that the test meets.
    const auto metChildren = [&](std::uint32_t index) {
        const Quad& quad = mQuads[index];
        Mask counts;
        std::memcpy(&counts, quad.mCount, sizeof counts);
        return meets(lanesOf(quad.mX), lanesOf(quad.mZ), splat(quad.mRadius)) & (counts != 0);
    };
    // A leaf counts exactly its own registrations: the met ones are listed at once, their lists sent for.
    const auto listLeaves = [&](std::uint32_t index) {
        const unsigned met = laneBits(metChildren(index));
        const std::uint32_t child = 4 * index + 1;
        // The four lists lie on three cache lines.
        __builtin_prefetch(&mLists[child]);
        __builtin_prefetch(&mLists[child + 1]);
        __builtin_prefetch(&mLists[child + 3]);
        const Refs leaves = Refs{child, child, child, child} + kMetChildren[met];
        std::memcpy(visited + count, &leaves, sizeof leaves);
        count += std::size_t(__builtin_popcount(met));
    };
    // Depth first, children in order: the met children wait on the stack, the first on top. The four
    // children of a node are tested side by side; neither the listing nor the stack branches on a test.
    // The met ones among the lowest inner nodes are walked in a loop of their parent's, without the stack:
    // their tests do not wait on each other.
    std::uint32_t pending[kWalkStack];
    int top = 0;
    pending[top++] = 0;
    while (top) {
        const std::uint32_t index = pending[--top];
        visited[count] = index;
        count += holdsOwn(index);
        const std::uint32_t child = 4 * index + 1;
        if (isLeafIndex(child)) {
            listLeaves(index);
            continue;
        }
        const unsigned met = laneBits(metChildren(index));
        for (std::uint32_t i = 0; i < 4; ++i)
            __builtin_prefetch(&mQuads[child + i]);
        if (isLeafIndex(4 * child + 1)) {
            for (unsigned left = met; left; left &= left - 1) {
                const std::uint32_t next = child + std::uint32_t(__builtin_ctz(left));
                visited[count] = next;
                count += holdsOwn(next);
                listLeaves(next);
            }
            continue;
        }
        for (int i = 3; i >= 0; --i) {
            pending[top] = child + std::uint32_t(i);
            top += (met >> i) & 1;
        }
    }
    return count;
}

std::size_t QuadTreeCuller::sphereWalk(const Vec3& centre, float radius) {
    return walk([cx = splat(centre.x), cz = splat(centre.z), radius](const Lanes& x, const Lanes& z, const Lanes& r) {
        const Lanes reach = radius + r;
        const Lanes dx = x - cx, dz = z - cz;
        return ~(dx * dx + dz * dz > reach * reach);
    });
}

const std::uint32_t* QuadTreeCuller::gatherVisited(std::size_t visited) {
    // A walk reads each registration at most once: the scratch has room for all of them, and the copies of
    // the lists for the words a copy writes before them.
    const std::size_t room = std::size_t(mRootCount);
    if (mGathered.size() < room) {
        mGathered.resize(room);
        mFound.resize(room);
    }
    if (mStaged.size() < room + kListCopy)
        mStaged.resize(room + kListCopy);
    // Every registration of the listed nodes in walk order, each node's latest first. A list held in place
    // is copied whole, turned round, below those of the nodes after it: its unused words land where the
    // nodes before it will be copied, and how many it holds steers no branch.
    const std::uint32_t* const nodes = mVisited.data();
    const SlotList* const lists = mLists.get();
    const char* const bytes = reinterpret_cast<const char*>(lists);
    const std::size_t wordsAt = std::size_t(reinterpret_cast<const char*>(lists[0].inlineWords()) - bytes);
    std::uint32_t* const staged = mStaged.data() + mStaged.size();
    std::uint32_t* top = staged;
    for (std::size_t i = visited; i-- > 0;) {
        const SlotList& list = lists[nodes[i]];
        const std::uint32_t size = list.size();
        top -= size;
        if (size > SlotList::kInline) {
            std::reverse_copy(list.data(), list.data() + size, top);
            continue;
        }
        // The list's seven words and the word after them, the last first.
        const char* const words = bytes + std::size_t(nodes[i]) * sizeof(SlotList) + wordsAt;
        Refs low, high;
        std::memcpy(&low, words, sizeof low);
        std::memcpy(&high, words + sizeof low, sizeof high);
        const Refs last = reversed(high), first = reversed(low);
        std::memcpy(top + size - kListCopy, &last, sizeof last);
        std::memcpy(top + size - kListCopy / 2, &first, sizeof first);
    }
    // The new ones among them, their slots sent for well before the tests read them.
    const std::uint8_t stamp = mQueryStamp;
    std::uint8_t* const stamps = mStamps.data();
    const Slot* const slots = mSlots.data();
    std::uint32_t* end = mGathered.data();
    for (const std::uint32_t* at = top; at != staged; ++at) {
        const std::uint32_t slot = *at;
        __builtin_prefetch(slots + slot);
        *end = slot;
        end += stamps[slot] != stamp;
        stamps[slot] = stamp;
    }
    return end;
}

void QuadTreeCuller::getObjects(const Pos3& start, const Vec3& ray, Hits& hits) {
    if (!mRoot)
        return;
    const float length = ray.getMagnitude();
    if (length < 0.001f)
        return;
    mRayStart = start;
    mRayEnd = mRayStart + ray;
    mRayUnit = ray * (1.0f / length);
    Vec3 flat(ray.x, 0, ray.z);
    mFlatLength = flat.getMagnitude();
    flat.normalize();
    mFlatUnit = flat;
    mFlatHalfLength = mFlatLength / 2;
    mFlatMid = mRayStart + mFlatUnit * mFlatHalfLength;
    nextQuery();
    const std::uint32_t* const end = gatherVisited(directionWalk());
    for (const std::uint32_t* at = mGathered.data(); at != end; ++at) {
        const Slot& s = placed(*at);
        const float rr = s.mRadius * s.mRadius;
        const Vec3& centre = s.mPosition;
        const float t = mRayUnit.dot(centre - mRayStart);
        if ((mRayStart - centre).getMagnitudeSqr() < rr || (mRayEnd - centre).getMagnitudeSqr() < rr ||
            (t >= 0 && (mRayStart + mRayUnit * t - centre).getMagnitudeSqr() < rr))
            hits.emplace_back(t, s.mObject);
    }
}

std::size_t QuadTreeCuller::directionWalk() {
    // A node is left out when its circle is beyond the reach of the shadow's middle, when the shadow's line
    // passes outside it, or when it lies before the start or beyond the end without holding that point.
    const Lanes startX = splat(mRayStart.x), startZ = splat(mRayStart.z), endX = splat(mRayEnd.x),
                endZ = splat(mRayEnd.z), midX = splat(mFlatMid.x), midZ = splat(mFlatMid.z), unitX = splat(mFlatUnit.x),
                unitY = splat(mFlatUnit.y), unitZ = splat(mFlatUnit.z), half = splat(mFlatHalfLength),
                length = splat(mFlatLength), zero = splat(0.0f);
    return walk([&](const Lanes& x, const Lanes& z, const Lanes& r) {
        const Lanes reach = r + half;
        const Lanes rr = r * r;
        const Lanes mx = midX - x, mz = midZ - z;
        const Lanes along = unitX * (x - startX) + unitY * zero + unitZ * (z - startZ);
        const Lanes nx = (startX + unitX * along) - x, nz = (startZ + unitZ * along) - z;
        const Lanes sx = startX - x, sz = startZ - z;
        const Lanes ex = endX - x, ez = endZ - z;
        const Mask out = (mx * mx + mz * mz > reach * reach) | (nx * nx + nz * nz > rr) |
                         ((along < 0.0f) & (sx * sx + sz * sz > rr)) | ((along > length) & (ex * ex + ez * ez > rr));
        return ~out;
    });
}

}  // namespace quor::tal2::world
