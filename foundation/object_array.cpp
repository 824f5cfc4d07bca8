#include "foundation/object_array.h"

#include <memory>
#include <stdexcept>

void CObjektArray::InsertAt(int i, CObject* p, int count) {
  if (i < 0 || i > GetSize() || count < 0) throw std::out_of_range("CObjektArray::InsertAt");
  m_p.insert(m_p.begin() + i, static_cast<std::size_t>(count), p);
}

void CObjektArray::RemoveAt(int i, int count) {
  if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("CObjektArray::RemoveAt");
  m_p.erase(m_p.begin() + i, m_p.begin() + i + count);
}

void CObjektArray::DeleteAt(int i, int count) {
  if (i < 0 || count < 0 || i + count > GetSize()) throw std::out_of_range("CObjektArray::DeleteAt");
  // The elements leave the array before they go, as in DeleteAll.
  std::vector<std::unique_ptr<CObject>> weg;
  weg.reserve(static_cast<std::size_t>(count));
  for (int k = i; k < i + count; ++k) weg.emplace_back(m_p[static_cast<std::size_t>(k)]);
  m_p.erase(m_p.begin() + i, m_p.begin() + i + count);
}

void CObjektArray::DeleteAtFillFrom(int i, int from) {
  if (i < 0 || from < 0 || i >= GetSize() || from >= GetSize())
    throw std::out_of_range("CObjektArray::DeleteAtFillFrom");
  std::unique_ptr<CObject> weg(m_p[static_cast<std::size_t>(i)]);
  if (from != i) m_p[static_cast<std::size_t>(i)] = m_p[static_cast<std::size_t>(from)];
  m_p.erase(m_p.begin() + from);
}

void CObjektArray::SetSize(int n) {
  if (n < 0) throw std::out_of_range("CObjektArray::SetSize");
  m_p.resize(static_cast<std::size_t>(n), nullptr);
}

void CObjektArray::DeleteAll() {
  // Each slot is cleared before its object goes, so a destructor that walks the array never
  // meets a deleted element.
  for (CObject*& slot : m_p) {
    CObject* p = slot;
    slot = nullptr;
    delete p;
  }
  m_p.clear();
}
