// Small helpers shared by the engine tests.
#pragma once

#include <cstdint>
#include <utility>

#include "calc/basic_data.h"
#include "calc/document_query.h"

namespace testsupport {

// Registers a document-query handler for the life of the object and restores the previous one.
class DocumentQueryScope {
 public:
  explicit DocumentQueryScope(DocumentQueryHandler h) : previous_(SetDocumentQueryHandler(std::move(h))) {}
  ~DocumentQueryScope() { SetDocumentQueryHandler(std::move(previous_)); }
  DocumentQueryScope(const DocumentQueryScope&) = delete;
  DocumentQueryScope& operator=(const DocumentQueryScope&) = delete;

 private:
  DocumentQueryHandler previous_;
};

// A document that answers "multiple occupancy" to query 2 and nothing else.
inline DocumentQueryHandler MehrfachBelegung() {
  return [](int code, std::intptr_t, std::intptr_t) -> std::intptr_t { return code == DQ_MEHRFACHBELEGUNG ? 1 : 0; };
}

// Basic data with a fixed outside air pressure, so that reference values are easy to recompute.
inline CGrunddaten GrunddatenMitDruck(double pL) {
  CGrunddaten g;
  g.m_dAktDruck = pL;
  return g;
}

}  // namespace testsupport
