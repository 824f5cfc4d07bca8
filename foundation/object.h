// The common root of the system's owned objects.
//
// The root class of the modules and records: nothing here needs more than a virtual destructor (owning arrays delete
// through it) and an archive hook. Type tests use dynamic_cast.
#pragma once

namespace plat {
class Archive;
}

class CObject {
 public:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
  virtual ~CObject() = default;

  // Writes or reads the object's record; objects without a record keep the default.
  virtual void Serialize(plat::Archive& /*ar*/) {}
};
