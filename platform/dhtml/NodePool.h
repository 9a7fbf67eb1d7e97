#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace platform::dhtml {

// Storage for the nodes of one type: blocks of slots and a list of free slots,
// so building a tree costs no allocation per node and a freed node's slot is
// used again.
template <typename T>
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() = default;  // nodes hold nothing that needs destroying

    template <typename... Args>
    T* create(Args&&... args)
    {
        void* slot;
        if (m_free) {
            slot = m_free;
            m_free = m_free->next;
        } else {
            if (m_blocks.empty() || m_used == m_block_size) {
                // Blocks grow with the tree: small pages stay small.
                m_block_size = m_blocks.empty() ? k_first_block : std::min(m_block_size * 2, k_largest_block);
                m_blocks.push_back(std::unique_ptr<Slot[]>(new Slot[m_block_size]));
                m_capacity += m_block_size;
                m_used = 0;
            }
            slot = &m_blocks.back()[m_used++];
        }
        return new (slot) T(std::forward<Args>(args)...);
    }

    void free(T* node)
    {
        node->~T();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->next = m_free;
        m_free = slot;
    }

    std::size_t memory_usage() const { return m_capacity * sizeof(Slot) + m_blocks.capacity() * sizeof(void*); }

private:
    static constexpr std::size_t k_first_block = 32;
    static constexpr std::size_t k_largest_block = 4096;
    union Slot {
        Slot() {}
        Slot* next;
        alignas(T) unsigned char storage[sizeof(T)];
    };

    std::vector<std::unique_ptr<Slot[]>> m_blocks;
    std::size_t m_block_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_used = 0;
    Slot* m_free = nullptr;
};

}  // namespace platform::dhtml
