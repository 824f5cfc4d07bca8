// Heat exchanger module (being built; the full class replaces this placeholder).
#pragma once

class CWTauscher {
 public:
  virtual ~CWTauscher() = default;
};
