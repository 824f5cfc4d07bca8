// Outside libraries loaded by name at run time (the project library, the web-portal library, the
// address and district libraries).
//
// The settings and the code name these libraries the Windows way, "ProjectDLL.dll"; here the
// same library is the shared object "ProjectDLL.so". A library is only ever taken from one known
// folder (the program folder, or a folder a settings file names) and handed to the loader as an
// absolute path, never through the loader's search path: whatever sits in the current folder or
// in LD_LIBRARY_PATH must not be able to slip its code into the program. A file that another
// user could have put there or changed (not owned by us or root, writable by others) is refused.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// One loaded library. Unloads it on destruction; movable, not copyable. The loader counts
// references, so two handles of the same library share one copy of it.
class DynLib {
 public:
  // Whether closing the handle unloads the library. A library that brings a window toolkit with
  // it registers types and callbacks with libraries that stay loaded; unloading it would leave
  // those pointing into freed code, so it stays until the process ends.
  enum class Unload { OnClose, Never };

  DynLib() = default;
  ~DynLib();
  DynLib(DynLib&& other) noexcept;
  DynLib& operator=(DynLib&& other) noexcept;
  DynLib(const DynLib&) = delete;
  DynLib& operator=(const DynLib&) = delete;

  // Loads `name` ("Name.dll", "Name.so" or "Name"; letter case as on Windows does not matter)
  // from the program folder. The name must be a bare file name. false with Error() on failure;
  // a handle that was loaded before is unloaded first.
  bool Open(std::string_view name, Unload unload = Unload::OnClose);
  // The same from `folder` (an absolute path as a settings file gives it; backslashes and
  // letter case are resolved like every path from settings).
  bool OpenIn(std::string_view folder, std::string_view name, Unload unload = Unload::OnClose);
  // A library a settings value names: a bare name is taken from the program folder, a path
  // ("C:\..." is not one; "/opt/kehr/Kehr.dll" or "\opt\kehr\Kehr.dll" is) from its own folder.
  // Relative paths and ".." are refused.
  bool OpenConfigured(std::string_view setting);

  void Close();
  bool IsLoaded() const { return handle_ != nullptr; }
  explicit operator bool() const { return IsLoaded(); }
  // The file that was loaded (absolute), empty when nothing is loaded.
  const std::string& Path() const { return path_; }
  // German text of the last failure of Open*/Symbol, for the message box.
  const std::string& Error() const { return error_; }

  // Address of the exported symbol `name`; nullptr (and Error()) when it is missing or nothing
  // is loaded. Exports are looked up by their plain (C) names.
  void* Symbol(std::string_view name);
  // The export as a function pointer of type Fn, e.g. Function<int(const char*)>("GetAdresse").
  template <class Fn>
  Fn* Function(std::string_view name) {
    return reinterpret_cast<Fn*>(Symbol(name));
  }

 private:
  void* handle_ = nullptr;
  std::string path_;
  std::string error_;
};

// "Name.dll" -> "Name.so" (and "Name" -> "Name.so"); "" when `name` is no bare library name
// (empty, a path, "..", control characters).
std::string LibraryFileName(std::string_view name);
// The full path of library `name` in the program folder when such a file exists (any letter
// case), else "". For "show this group only when the library is there".
std::string FindProgramLibrary(std::string_view name);
// The address of the exported (C) symbol `name` in a library the process holds already, linked
// or loaded; nullptr when none has it. Nothing is loaded for it.
void* LoadedSymbol(std::string_view name);

}  // namespace plat
