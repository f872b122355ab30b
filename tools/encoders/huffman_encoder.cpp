/*
 * Builds one Huffman tree over all 256 byte values, numbers it for the dictionary and codes data
 * with it. The builder counts bytes, merges the two lightest nodes until one is left, then fills
 * both the node table and a path per byte. Compression uses only the paths and the dictionary only
 * the nodes, so both must come from the same code for the data to decode.
 */
#include "encoders/huffman_encoder.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "base/bytes.h"

namespace {

// A tree under construction: leaves are bytes, inner nodes own two children.
struct BuildNode {
    uint64_t weight = 0;
    int symbol = -1; // a byte for a leaf
    int children[2] = {-1, -1};
    int order = 0; // ties are broken by creation order, so the code does not depend on the heap
};

} // namespace

HuffmanCode BuildHuffmanCode(std::span<const std::span<const uint8_t>> blocks) {
    std::array<uint64_t, 256> counts{};
    for (auto block : blocks)
        for (uint8_t byte : block)
            ++counts[byte];

    // Every byte value is a leaf, so that any data can be coded; unseen ones weigh nothing and end
    // up deepest. 256 leaves make exactly 255 inner nodes.
    std::vector<BuildNode> nodes;
    for (int symbol = 0; symbol < 256; ++symbol)
        nodes.push_back({
            counts[symbol], symbol, {-1, -1},
              symbol
        });

    // The priority queue keeps its greatest element on top, so ordering by heavier brings out the
    // lightest node, and among equals the one created first.
    auto heavier = [&](int a, int b) {
        if (nodes[a].weight != nodes[b].weight)
            return nodes[a].weight > nodes[b].weight;
        return nodes[a].order > nodes[b].order;
    };
    std::priority_queue<int, std::vector<int>, decltype(heavier)> queue(heavier);
    for (int i = 0; i < 256; ++i)
        queue.push(i);
    while (queue.size() > 1) {
        // Nodes are handled by index, since the push below may move the vector's storage and leave
        // references dangling.
        int a = queue.top();
        queue.pop();
        int b = queue.top();
        queue.pop();
        int order = static_cast<int>(nodes.size());
        nodes.push_back({
            nodes[a].weight + nodes[b].weight, -1, {a, b},
                order
        });
        queue.push(static_cast<int>(nodes.size()) - 1);
    }

    // Number the inner nodes from the root (254) downwards, breadth first.
    HuffmanCode code;
    std::vector<int> numberOf(nodes.size(), -1);
    std::vector<int> pending{queue.top()};
    int next = DICTROOT;
    // The list grows while it is walked, hence the index loop. It ends up holding the 255 inner
    // nodes, numbered 254 down to 0.
    for (size_t i = 0; i < pending.size(); ++i) {
        numberOf[pending[i]] = next--;
        for (int child : nodes[pending[i]].children)
            if (nodes[child].symbol < 0)
                pending.push_back(child);
    }
    // A second pass is needed because a child gets its number only after its parent.
    for (int index : pending) {
        DictNode& out = code.nodes[numberOf[index]];
        uint16_t* branches[2] = {&out.branch0, &out.branch1};
        for (int side = 0; side < 2; ++side) {
            // A branch value below 256 is a byte, and a larger one is 256 plus an inner node's
            // number: byte 65 is stored as 65, node 253 as 509.
            const BuildNode& child = nodes[nodes[index].children[side]];
            *branches[side] = static_cast<uint16_t>(
                child.symbol >= 0 ? child.symbol : 256 + numberOf[nodes[index].children[side]]);
        }
    }

    std::function<void(int, std::vector<uint8_t>&)> walk = [&](int index,
                                                               std::vector<uint8_t>& path) {
        // The path is shared by the whole walk, so a leaf takes a copy of it. Each pop below
        // restores it before the other side is tried.
        if (nodes[index].symbol >= 0) {
            code.paths[nodes[index].symbol] = path;
            return;
        }
        for (uint8_t side = 0; side < 2; ++side) {
            path.push_back(side);
            walk(nodes[index].children[side], path);
            path.pop_back();
        }
    };
    std::vector<uint8_t> path;
    walk(pending.front(), path);
    return code;
}

HuffmanCode BuildHuffmanCode(std::span<const uint8_t> bytes) {
    std::span<const uint8_t> blocks[] = {bytes};
    return BuildHuffmanCode(blocks);
}

std::vector<uint8_t> HuffmanCompress(const HuffmanCode& code, std::span<const uint8_t> bytes) {
    std::vector<uint8_t> coded;
    uint8_t current = 0;
    uint8_t mask = 1;
    for (uint8_t byte : bytes) {
        for (uint8_t bit : code.paths[byte]) {
            if (bit)
                current |= mask;
            mask = static_cast<uint8_t>(mask << 1);
            // The mask becomes 0 when its bit is shifted out after the eighth bit, which means the
            // byte is full. Codes may run across byte boundaries.
            if (mask == 0) {
                coded.push_back(current);
                current = 0;
                mask = 1;
            }
        }
    }
    // A mask of 1 means no bits are pending, so empty input gives empty output and no surplus byte
    // is added.
    if (mask != 1)
        coded.push_back(current);
    return coded;
}

std::vector<uint8_t> HuffmanDictionaryBytes(const HuffmanCode& code) {
    ByteWriter writer;
    // Nodes go out in index order, which puts the root last.
    for (const DictNode& node : code.nodes) {
        writer.U16(node.branch0);
        writer.U16(node.branch1);
    }
    return writer.Take();
}
