/*
 * Backs weak references with pooled cells. An entity takes a cell at birth and gives it back when
 * it expires, with the generation raised so that references made before no longer match.
 */
#include "engine/scene/ref.h"

#include <deque>
#include <vector>

#include "engine/base/log.h"
#include "engine/data/description.h"

namespace engine {
namespace {

struct CellPool {
    // A deque keeps its elements in place as it grows, so pointers to cells stay valid.
    std::deque<detail::EntityCell> cells;
    std::vector<detail::EntityCell*> unused;
};

CellPool& Pool() {
    static CellPool pool;
    return pool;
}

}  // namespace

Entity::Entity() {
    CellPool& pool = Pool();
    if (pool.unused.empty()) pool.unused.push_back(&pool.cells.emplace_back());
    cell_ = pool.unused.back();
    pool.unused.pop_back();
    cell_->entity = this;
}

void Entity::Expire() {
    // The destructor calls this again after an earlier Expire; the check keeps a cell from being
    // given back twice.
    if (!cell_) return;
    ++cell_->generation;
    Pool().unused.push_back(cell_);
    cell_ = nullptr;
}

const Description& Entity::Described() const { return Types::Of(typeid(*this)).describe(); }

void detail::EmptyRefUsed(const std::type_info& type) {
    Fatal(format("used an empty reference to a {}", TypeName(type)));
}

}  // namespace engine
