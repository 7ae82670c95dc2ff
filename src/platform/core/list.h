#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/stable_sort.h"

template <typename T>
class TList;

namespace list_detail {

// One link of a list. A removed link keeps its way forward, so a walk that stands on it (or
// on a chain of links removed after it) still reaches the rest of the list.
template <typename T>
struct Node {
  std::shared_ptr<T> value;
  std::shared_ptr<Node> next;
  Node* prev = nullptr;
  bool removed = false;

  ~Node() {
    // Free a long chain without recursing once per link.
    auto rest = std::move(next);
    while (rest && rest.use_count() == 1) rest = std::move(rest->next);
  }
};

}  // namespace list_detail

/// A handle on one link of a list, from AddLast, AddFirst or FindLink: it removes the element
/// in constant time and lets elements be inserted beside it. It stays valid (and does nothing)
/// after its element has left the list.
template <typename T>
class TLink {
 public:
  TLink() = default;
  const std::shared_ptr<T>& Value() const { return node_->value; }
  bool IsInList() const { return node_ && !node_->removed; }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  friend class TList<T>;
  explicit TLink(std::shared_ptr<list_detail::Node<T>> node) : node_(std::move(node)) {}
  std::shared_ptr<list_detail::Node<T>> node_;
};

/// The game's one list: a doubly linked list of shared objects in order. Objects may leave
/// the list, or be added to it, while it is being walked, and the walk goes on: the walker
/// holds the element it stands on, so that element lives until the walker moves past it even
/// when it has left the list, and the walk then continues with what now follows it. Elements
/// added at the end during a walk are reached by that walk. The sort is a stable merge sort
/// driven by a comparison that returns negative, zero or positive, and stays well defined when
/// that comparison is not transitive (as comparisons that round their difference are).
template <typename T>
class TList {
  using Node = list_detail::Node<T>;

 public:
  using Compare = std::function<int(const T&, const T&)>;

  class Iterator {
   public:
    using value_type = std::shared_ptr<T>;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(std::shared_ptr<Node> node) : node_(std::move(node)) { SkipRemoved(); }
    const std::shared_ptr<T>& operator*() const { return node_->value; }
    const std::shared_ptr<T>* operator->() const { return &node_->value; }
    Iterator& operator++() {
      node_ = node_->next;
      SkipRemoved();
      return *this;
    }
    bool operator==(const Iterator& other) const { return node_ == other.node_; }
    /// The link the walk stands on, to remove it or insert beside it.
    TLink<T> Link() const { return TLink<T>(node_); }

   private:
    void SkipRemoved() {
      while (node_ && node_->removed) node_ = node_->next;
    }
    std::shared_ptr<Node> node_;
  };

  TList() = default;
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  ~TList() { Clear(); }

  Iterator begin() const { return Iterator(head_); }
  Iterator end() const { return Iterator(); }

  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  TLink<T> AddLast(std::shared_ptr<T> value) {
    auto node = std::make_shared<Node>();
    node->value = std::move(value);
    node->prev = tail_;
    if (tail_) {
      tail_->next = node;
    } else {
      head_ = node;
    }
    tail_ = node.get();
    ++count_;
    return TLink<T>(node);
  }

  TLink<T> AddFirst(std::shared_ptr<T> value) {
    if (!head_) return AddLast(std::move(value));
    return InsertBefore(TLink<T>(head_), std::move(value));
  }

  /// Inserts before the link; a link no longer in the list adds at the end.
  TLink<T> InsertBefore(const TLink<T>& link, std::shared_ptr<T> value) {
    if (!link.IsInList()) return AddLast(std::move(value));
    Node* at = link.node_.get();
    auto node = std::make_shared<Node>();
    node->value = std::move(value);
    node->prev = at->prev;
    node->next = link.node_;
    if (at->prev) {
      at->prev->next = node;
    } else {
      head_ = node;
    }
    at->prev = node.get();
    ++count_;
    return TLink<T>(node);
  }

  /// Inserts after the link; a link no longer in the list adds at the end.
  TLink<T> InsertAfter(const TLink<T>& link, std::shared_ptr<T> value) {
    if (!link.IsInList() || link.node_.get() == tail_) return AddLast(std::move(value));
    return InsertBefore(TLink<T>(link.node_->next), std::move(value));
  }

  /// Removes the link's element; nothing happens when it has left the list already.
  void RemoveLink(const TLink<T>& link) {
    if (!link.IsInList()) return;
    Unlink(link.node_.get());
  }

  /// Removes the first element that is `value`; false when it is not in the list.
  bool Remove(const std::shared_ptr<T>& value) {
    const TLink<T> link = FindLink(value);
    if (!link) return false;
    RemoveLink(link);
    return true;
  }

  TLink<T> FindLink(const std::shared_ptr<T>& value) const {
    for (auto node = head_; node; node = node->next) {
      if (node->value == value) return TLink<T>(node);
    }
    return TLink<T>();
  }

  bool Contains(const std::shared_ptr<T>& value) const { return bool(FindLink(value)); }

  /// The first or last element, or no object when the list is empty.
  std::shared_ptr<T> First() const { return head_ ? head_->value : nullptr; }
  std::shared_ptr<T> Last() const { return tail_ ? tail_->value : nullptr; }

  std::shared_ptr<T> RemoveFirst() {
    if (!head_) return nullptr;
    auto value = head_->value;
    Unlink(head_.get());
    return value;
  }

  std::shared_ptr<T> RemoveLast() {
    if (!tail_) return nullptr;
    auto value = tail_->value;
    Unlink(tail_);
    return value;
  }

  /// The element at `index` from the front, or no object outside the list.
  std::shared_ptr<T> ValueAtIndex(int index) const {
    if (index < 0) return nullptr;
    for (auto node = head_; node; node = node->next) {
      if (index-- == 0) return node->value;
    }
    return nullptr;
  }

  /// Empties the list; a walk in progress ends after the element it stands on.
  void Clear() {
    while (head_) Unlink(head_.get());
  }

  /// A new list holding the same objects in the same order.
  std::unique_ptr<TList> Copy() const {
    auto out = std::make_unique<TList>();
    for (const auto& value : *this) out->AddLast(value);
    return out;
  }

  std::vector<std::shared_ptr<T>> ToVector() const {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (const auto& value : *this) out.push_back(value);
    return out;
  }

  void Reverse() {
    auto nodes = Nodes();
    std::reverse(nodes.begin(), nodes.end());
    Relink(nodes);
  }

  /// Stable merge sort. Ascending, an element moves ahead of an earlier one only when the
  /// comparison of the earlier with it is positive; descending, only when it is negative.
  void Sort(const Compare& compare, bool ascending = true) {
    auto nodes = Nodes();
    StableMergeSort(nodes,
                    [&](const std::shared_ptr<Node>& earlier, const std::shared_ptr<Node>& later) {
                      const int order = compare(*earlier->value, *later->value);
                      return ascending ? order > 0 : order < 0;
                    });
    Relink(nodes);
  }

 private:
  void Unlink(Node* node) {
    // Its predecessor may hold the only reference; keep it alive until it is unlinked.
    const std::shared_ptr<Node> keep = node->prev ? node->prev->next : head_;
    node->removed = true;
    if (node->prev) {
      node->prev->next = node->next;
    } else {
      head_ = node->next;
    }
    if (node->next) {
      node->next->prev = node->prev;
    } else {
      tail_ = node->prev;
    }
    node->prev = nullptr;
    --count_;
  }

  std::vector<std::shared_ptr<Node>> Nodes() const {
    std::vector<std::shared_ptr<Node>> out;
    out.reserve(static_cast<std::size_t>(count_));
    for (auto node = head_; node; node = node->next) out.push_back(node);
    return out;
  }

  void Relink(const std::vector<std::shared_ptr<Node>>& nodes) {
    head_ = nodes.empty() ? nullptr : nodes.front();
    tail_ = nodes.empty() ? nullptr : nodes.back().get();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      nodes[i]->prev = i == 0 ? nullptr : nodes[i - 1].get();
      nodes[i]->next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
    }
  }

  std::shared_ptr<Node> head_;
  Node* tail_ = nullptr;
  int count_ = 0;
};
