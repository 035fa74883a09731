/*
 * Builds and changes the tree of bounding spheres: entries are leaves, and a handle is simply the
 * leaf's address. insertNode and removeNode do all the relinking, for single entries as well as
 * for the subtrees that balance moves, and both refit the spheres above the change and mark the
 * compact copy stale. Leaf weights are implied, while those of inner nodes hold only from
 * computeWeights on, so optimize calls it before balance. Nodes come from one pool, and the walks
 * share mStack as scratch.
 */
#include "world/object/BinTreeCuller.h"

#include "core/IModule.h"
#include "core/MemoryPool.h"
#include "world/object/CullerBlocks.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

constexpr int kNodesPerChunk = 2048;

std::uint32_t weightOf(const BinTreeCuller::Node* node) { return node->isLeaf() ? 1 : node->mWeight; }
std::uint32_t depthOf(const BinTreeCuller::Node* node) { return node->isLeaf() ? 1 : node->mMaxDepth; }

}  // namespace

BinTreeCuller::BinTreeCuller() {
    mNodePool.reset(createMemoryPool(int(sizeof(Node)), kNodesPerChunk * int(sizeof(Node)), false, 0));
}

BinTreeCuller::~BinTreeCuller() { clear(); }

IBase* BinTreeCuller::create(unsigned int iid, IBase* outer) { return standardFactory<BinTreeCuller>(iid, outer); }

BinTreeCuller::Node* BinTreeCuller::newNode() { return makeInPool<Node>(mNodePool); }

void BinTreeCuller::freeNode(Node* node) { freeInPool(mNodePool, node); }

// --- entries ---

CullerHandle BinTreeCuller::createObject(const Vec3& centre, float radius, IObject* object) {
    Node* leaf = newNode();
    leaf->mCentre = centre;
    leaf->mRadius = radius;
    leaf->mUserValue = object;
    insertNode(leaf);
    return reinterpret_cast<CullerHandle>(leaf);
}

void BinTreeCuller::destroyObject(CullerHandle handle) {
    if (!handle)
        return;
    Node* leaf = reinterpret_cast<Node*>(handle);
    removeNode(leaf);
    freeNode(leaf);
}

// The leaf is taken out and put back, not made anew, so the handle stays valid.
CullerHandle BinTreeCuller::updateObject(CullerHandle handle, const Vec3& centre, float radius) {
    if (!handle)
        return kCullerEntryKept;
    Node* leaf = reinterpret_cast<Node*>(handle);
    removeNode(leaf);
    leaf->mCentre = centre;
    leaf->mRadius = radius;
    insertNode(leaf);
    return handle;
}

void BinTreeCuller::clear() {
    changed();
    if (!mRoot)
        return;
    // Entries already on the shared stack below base are left alone. The children are pushed
    // before their node is freed, since its links cannot be read afterwards.
    const std::size_t base = mStack.size();
    mStack.push_back(mRoot);
    mRoot = nullptr;
    while (mStack.size() > base) {
        Node* node = mStack.back();
        mStack.pop_back();
        if (!node->isLeaf()) {
            mStack.push_back(node->mLeft);
            mStack.push_back(node->mRight);
        }
        freeNode(node);
    }
}

// --- the tree ---

void BinTreeCuller::replaceChild(Node* parent, Node* oldChild, Node* newChild) {
    // oldChild keeps its old mParent; the caller has to relink it, as insertNode does, or free it,
    // as removeNode does.
    newChild->mParent = parent;
    if (!parent)
        mRoot = newChild;
    else if (parent->mLeft == oldChild)
        parent->mLeft = newChild;
    else
        parent->mRight = newChild;
}

// Takes inner nodes only, as it reads both children. It may stop at the first sphere that stays
// the same, because those above depend on nothing else that changed; the radius of -1 in a new
// node keeps it from stopping there.
void BinTreeCuller::updateNodePosAndRadius(Node* node) {
    for (; node; node = node->mParent) {
        const Node* left = node->mLeft;
        const Node* right = node->mRight;
        const Vec3 d = right->mCentre - left->mCentre;
        const float q = d.getMagnitudeSqr();
        const float a = right->mRadius - left->mRadius;
        Vec3 centre;
        float radius;
        if (q < a * a) {
            // One child's sphere holds the other.
            const Node* larger = a < 0 ? left : right;
            centre = larger->mCentre;
            radius = larger->mRadius;
        } else if (q < 1.42108547e-14f) {
            centre = left->mCentre;
            radius = std::max(left->mRadius, right->mRadius);
        } else {
            // The smallest sphere around both. Radii 1 and 3 with centres at 0 and 10 on a line
            // give s = 10 and a = 2, so the centre is 6 and the radius 7, spanning -1 to 13.
            // Centres that coincide were handled above, as s would be 0 here.
            const float s = std::sqrt(q);
            centre = ((left->mCentre + right->mCentre) + d * (a / s)) * 0.5f;
            radius = (left->mRadius + s + right->mRadius) * 0.5f;
        }
        if (centre == node->mCentre && radius == node->mRadius)
            return;
        node->mCentre = centre;
        node->mRadius = radius;
    }
}

void BinTreeCuller::insertNode(Node* n, Node* start) {
    changed();
    if (!mRoot) {
        mRoot = n;
        n->mParent = nullptr;
        return;
    }
    Node* leaf = start ? start : mRoot;
    // Goes to the child with the nearer centre, the right one on a tie, and ends at a leaf even
    // when n is a whole subtree.
    while (!leaf->isLeaf()) {
        const float toLeft = (leaf->mLeft->mCentre - n->mCentre).getMagnitudeSqr();
        const float toRight = (leaf->mRight->mCentre - n->mCentre).getMagnitudeSqr();
        leaf = toLeft < toRight ? leaf->mLeft : leaf->mRight;
    }
    Node* inner = newNode();
    // Must run before leaf->mParent is overwritten, which still names the place the new inner node
    // takes.
    replaceChild(leaf->mParent, leaf, inner);
    inner->mLeft = leaf;
    inner->mRight = n;
    leaf->mParent = inner;
    n->mParent = inner;
    updateNodePosAndRadius(inner);
}

void BinTreeCuller::removeNode(Node* n) {
    changed();
    if (n == mRoot) {
        mRoot = nullptr;
        n->mParent = nullptr;
        return;
    }
    Node* parent = n->mParent;
    Node* sibling = parent->mLeft == n ? parent->mRight : parent->mLeft;
    Node* grandparent = parent->mParent;
    replaceChild(grandparent, parent, sibling);
    freeNode(parent);
    n->mParent = nullptr;
    // The sibling's own sphere has not changed, so refitting starts one level above it.
    if (grandparent)
        updateNodePosAndRadius(grandparent);
}

// --- balancing ---

void BinTreeCuller::computeWeights() {
    // Post-order without recursion: the tree may be deep before it is balanced.
    const std::size_t base = mStack.size();
    Node* last = nullptr;
    Node* node = mRoot;
    while (node || mStack.size() > base) {
        if (node) {
            mStack.push_back(node);
            node = node->mLeft;
            continue;
        }
        Node* top = mStack.back();
        // Coming back to a node, last tells whether its right subtree is done; only then are both
        // children's weights ready to add.
        if (!top->isLeaf() && last != top->mRight) {
            node = top->mRight;
            continue;
        }
        if (!top->isLeaf()) {
            top->mWeight = weightOf(top->mLeft) + weightOf(top->mRight);
            top->mMaxDepth = std::max(depthOf(top->mLeft), depthOf(top->mRight)) + 1;
        }
        last = top;
        mStack.pop_back();
    }
}

// Climbs to the root without stopping early, and also fills in the zero weight of the inner node
// insertNode has just made.
void BinTreeCuller::propagateWeights(Node* node) {
    for (; node; node = node->mParent) {
        node->mWeight = weightOf(node->mLeft) + weightOf(node->mRight);
        node->mMaxDepth = std::max(depthOf(node->mLeft), depthOf(node->mRight)) + 1;
    }
}

void BinTreeCuller::optimize() {
    if (!mRoot)
        return;
    computeWeights();
    balance(mRoot);
}

void BinTreeCuller::balance(Node* node) {
    if (node->isLeaf())
        return;
    // The bound is needed because some weights never settle: three leaves split as 1 and 2, the 1
    // is moved into the 2, and the result is 1 and 2 again. Here that ends after 4 rounds.
    const std::uint32_t rounds = weightOf(node) + 1;
    for (std::uint32_t i = 0; i < rounds; ++i) {
        // Weights 3 and 4 cause a move, as 4 has a higher top bit; 4 and 7 share theirs and are
        // left alone.
        const std::uint32_t wl = weightOf(node->mLeft);
        const std::uint32_t wr = weightOf(node->mRight);
        Node* moved;
        Node* kept;
        // (x & ~y) > y: the highest set bit of x lies above that of y.
        if ((wr & ~wl) > wl) {
            moved = node->mLeft;
            kept = node->mRight;
        } else if ((wl & ~wr) > wr) {
            moved = node->mRight;
            kept = node->mLeft;
        } else {
            break;
        }
        removeNode(moved);  // frees node; kept takes its place
        // Starting at kept holds the moved part inside its former sibling. kept is the heavier
        // side and so no leaf, which means the insertion happens below it and it stays on top as
        // the next node.
        insertNode(moved, kept);
        // A leaf has no children to add up, so the climb starts at its new parent.
        if (!moved->isLeaf())
            propagateWeights(moved);
        else
            propagateWeights(moved->mParent);
        node = kept;
    }
    // The subtrees are balanced in turn; each is about half as heavy, so the recursion stays shallow.
    balance(node->mLeft);
    // Balancing the left side frees nodes only below this one, so its right link can still be
    // read.
    balance(node->mRight);
}

}  // namespace quor::tal2::world
