// An array that owns the objects it points to.
//
// Result lines, per-state records and similar lists are built by appending new objects and
// dropped as a whole; the array deletes its elements (through CObject's virtual destructor) so
// that no owner has to remember to. Removing an element hands it back without deleting it.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/object.h"

class CObjektArray : public CObject {
 public:
  using iterator = std::vector<CObject*>::iterator;
  using const_iterator = std::vector<CObject*>::const_iterator;

  CObjektArray() = default;
  ~CObjektArray() override { DeleteAll(); }
  CObjektArray(const CObjektArray&) = delete;
  CObjektArray& operator=(const CObjektArray&) = delete;
  CObjektArray(CObjektArray&& other) noexcept : m_p(std::move(other.m_p)) { other.m_p.clear(); }
  CObjektArray& operator=(CObjektArray&& other) noexcept {
    if (this != &other) {
      DeleteAll();
      m_p = std::move(other.m_p);
      other.m_p.clear();
    }
    return *this;
  }

  int GetSize() const { return static_cast<int>(m_p.size()); }
  int GetCount() const { return GetSize(); }
  int GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_p.empty(); }

  CObject* GetAt(int i) const { return m_p.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, CObject* p) { m_p.at(static_cast<std::size_t>(i)) = p; }
  CObject*& ElementAt(int i) { return m_p.at(static_cast<std::size_t>(i)); }
  CObject* operator[](int i) const { return GetAt(i); }
  CObject*& operator[](int i) { return ElementAt(i); }

  // Appends and returns the new element's index.
  int Add(CObject* p) {
    m_p.push_back(p);
    return GetUpperBound();
  }
  // Appends a new T made from `args` and returns it; the array owns it.
  template <class T, class... Args>
  T* Emplace(Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    m_p.push_back(p.get());
    return p.release();
  }
  // Appends `p` (which may be null) and returns it; the array owns it.
  template <class T>
  T* Adopt(std::unique_ptr<T> p) {
    m_p.push_back(p.get());
    return p.release();
  }
  // Deletes the element at i and puts `p` (which may be null) in its place; returns `p`.
  template <class T>
  T* ReplaceAt(int i, std::unique_ptr<T> p) {
    T* neu = p.get();
    // The slot first: a bad index throws while `p` still owns the new element.
    CObject*& platz = m_p.at(static_cast<std::size_t>(i));
    std::unique_ptr<CObject> alt(std::exchange(platz, p.release()));
    return neu;
  }
  // Deletes `count` elements from i on and closes the gap.
  void DeleteAt(int i, int count = 1);
  // Deletes the element at i, moves the element at `from` into its place and drops slot `from`
  // (i == from only deletes): removal of one record without shifting the others.
  void DeleteAtFillFrom(int i, int from);
  // Inserts `count` copies of p before index i (i may be the size).
  void InsertAt(int i, CObject* p, int count = 1);
  // Takes elements out without deleting them.
  void RemoveAt(int i, int count = 1);
  void RemoveAll() { m_p.clear(); }
  // New size; new slots are null, dropped slots are not deleted.
  void SetSize(int n);

  // Deletes every non-null element in index order, then the size is 0.
  void DeleteAll();

  iterator begin() { return m_p.begin(); }
  iterator end() { return m_p.end(); }
  const_iterator begin() const { return m_p.begin(); }
  const_iterator end() const { return m_p.end(); }

 private:
  std::vector<CObject*> m_p;
};
