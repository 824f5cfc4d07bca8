/*
 * Tests loading libraries by their Windows names from a program folder. Each test gets a temporary
 * folder with its own copy of the sample library and makes it the process-wide program folder,
 * which is put back afterwards. The tests follow a name through lookup, the checks on the file and
 * loading to a call of an exported function, and then check when the library is unloaded. The
 * sample reports its unloading through a flag whose address it was given, so that flag must
 * outlive the library.
 */
#include "platform/dynlib/dynlib.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/profile/profile.h"

namespace fs = std::filesystem;

namespace {

// A program folder of its own with a copy of the sample library as "Sample.so".
class DynLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* base = std::getenv("QK_TEST_TMP");
    fs::path root = base ? fs::path(base) : fs::temp_directory_path();
    fs::create_directories(root);
    // mkdtemp replaces the six X in place, so it needs a writable string and leaves the real
    // folder name in it.
    std::string tmpl = (root / "dynlibXXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    folder_ = tmpl;
    ::chmod(folder_.c_str(), 0755);
    library_ = folder_ + "/Sample.so";
    // The copy takes over the permissions of its source, so the mode is set explicitly afterwards:
    // a library that others may write to is refused, as the Open.so case below shows.
    fs::copy_file(QK_SAMPLE_LIBRARY, library_);
    ::chmod(library_.c_str(), 0755);
    // Must be read before the new folder is set, or TearDown would restore the temporary folder it
    // is about to delete.
    previous_ = plat::ProgramFolder();
    plat::SetProgramFolder(folder_);
  }
  void TearDown() override {
    plat::SetProgramFolder(previous_);
    fs::remove_all(folder_);
  }

  std::string folder_;
  std::string library_;
  std::string previous_;
};

TEST_F(DynLibTest, LoadsDllNameFromProgramFolderAndCallsExport) {
  // Case is ignored, and .dll, .so or no extension lead to the same file. Path() gives the
  // spelling on disk, not the one asked for.
  for (const char* name : {"Sample.dll", "SAMPLE.DLL", "Sample", "sample.so"}) {
    plat::DynLib lib;
    ASSERT_TRUE(lib.Open(name)) << name << ": " << lib.Error();
    EXPECT_EQ(lib.Path(), library_);
    auto* twice = lib.Function<int(int)>("Twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice(21), 42);
  }
}

// Two different files loaded one after the other, both kept open, are two libraries: the second
// is never taken for the first because the first's descriptor number was used again.
TEST_F(DynLibTest, SecondLibraryIsNotTakenForAnEarlierOne) {
  fs::copy_file(library_, folder_ + "/Other.so");
  plat::DynLib first;
  ASSERT_TRUE(first.Open("Sample.dll")) << first.Error();
  plat::DynLib second;
  ASSERT_TRUE(second.Open("Other.dll")) << second.Error();
  EXPECT_EQ(second.Path(), folder_ + "/Other.so");
  // Both handles are still open, so the two addresses cannot coincide by reuse; equal ones would
  // mean that the first library was returned again.
  EXPECT_NE(first.Symbol("Twice"), second.Symbol("Twice"));
}

TEST_F(DynLibTest, MissingExportIsReportedByName) {
  plat::DynLib lib;
  ASSERT_TRUE(lib.Open("Sample.dll"));
  EXPECT_EQ(lib.Symbol("GetProjektDaten"), nullptr);
  // The quotation marks are part of the search, so the message must quote the export name exactly
  // as it was asked for.
  EXPECT_NE(lib.Error().find("\"GetProjektDaten\""), std::string::npos) << lib.Error();
  EXPECT_NE(lib.Error().find(library_), std::string::npos) << lib.Error();

  // A handle that never opened anything must also answer with null and an error text instead of
  // failing in the lookup.
  plat::DynLib empty;
  EXPECT_EQ(empty.Symbol("Twice"), nullptr);
  EXPECT_FALSE(empty.Error().empty());
}

TEST_F(DynLibTest, HandleUnloadsOnDestructionAndMovesOwnership) {
  // Declared outside both blocks because the library writes to it while `outer` is being
  // destroyed.
  int unloaded = 0;
  {
    plat::DynLib outer;
    {
      plat::DynLib lib;
      ASSERT_TRUE(lib.Open("Sample.dll"));
      lib.Function<void(int*)>("WatchUnload")(&unloaded);
      outer = std::move(lib);
      EXPECT_FALSE(lib.IsLoaded());
    }
    // `lib` has been destroyed by now, so a handle that still owned the library after the move
    // would already have set the flag.
    EXPECT_EQ(unloaded, 0) << "the moved-from handle must not unload";
    EXPECT_EQ(outer.Function<int(int)>("Twice")(2), 4);
  }
  EXPECT_EQ(unloaded, 1);
}

// A library opened to stay is not unloaded when its handle closes: its code and data stay valid
// until the process ends. The flag it reports to lives as long as the process for that reason.
TEST_F(DynLibTest, ResidentLibraryStaysLoadedAfterClose) {
  static int unloaded = 0;
  // Kept outside the block so that the function can be called after its handle is gone; with
  // normal unloading this pointer would dangle.
  int (*twice)(int) = nullptr;
  {
    plat::DynLib lib;
    ASSERT_TRUE(lib.Open("Sample.dll", plat::DynLib::Unload::Never)) << lib.Error();
    lib.Function<void(int*)>("WatchUnload")(&unloaded);
    twice = lib.Function<int(int)>("Twice");
    ASSERT_NE(twice, nullptr);
  }
  EXPECT_EQ(unloaded, 0);
  EXPECT_EQ(twice(5), 10) << "the code is still there";
  // The loader still has it: opening it again without loading finds it.
  void* again = ::dlopen(library_.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(again, nullptr);
  // Finding a loaded library also takes a reference to it, which is given back here.
  if (again) ::dlclose(again);
}

TEST_F(DynLibTest, RefusedNamesAndFiles) {
  fs::create_directory(folder_ + "/sub");
  // The file really exists, so the refusal of "sub/Inner.dll" comes from the separator in the name
  // and not from a missing file.
  fs::copy_file(library_, folder_ + "/sub/Inner.so");
  fs::create_directory(folder_ + "/Folder.so");
  {
    std::FILE* f = std::fopen((folder_ + "/Broken.so").c_str(), "wb");
    std::fputs("not a library", f);
    std::fclose(f);
  }
  fs::copy_file(library_, folder_ + "/Open.so");
  ::chmod((folder_ + "/Open.so").c_str(), 0777);

  struct Case {
    const char* name;
    const char* errorPart;
  };
  // Names with a path, a drive or no stem are refused as names. The other four pass that check and
  // fail later, each at a different stage: search, file type, loading and permissions.
  const Case cases[] = {
      {"", "ungültig"},
      {"..", "ungültig"},
      {"../Sample.dll", "ungültig"},
      {"sub/Inner.dll", "ungültig"},
      {"sub\\Inner.dll", "ungültig"},
      {"/usr/lib/Sample.dll", "ungültig"},
      {"C:Sample.dll", "ungültig"},
      {".dll", "ungültig"},
      {"Missing.dll", "nicht gefunden"},
      {"Folder.dll", "keine Datei"},
      {"Broken.dll", "kann nicht geladen werden"},
      {"Open.dll", "für andere beschreibbar"},
  };
  for (const Case& c : cases) {
    plat::DynLib lib;
    EXPECT_FALSE(lib.Open(c.name)) << c.name;
    EXPECT_FALSE(lib.IsLoaded());
    EXPECT_NE(lib.Error().find(c.errorPart), std::string::npos) << c.name << ": " << lib.Error();
    EXPECT_EQ(lib.Error().find("/proc/self/fd"), std::string::npos) << "names the real file: " << lib.Error();
  }
}

TEST_F(DynLibTest, RefusesLibraryOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file away";
  // The mode stays 0755 and the content is valid, which leaves the owner as the only reason to
  // refuse the file.
  ASSERT_EQ(::chown(library_.c_str(), 65534, 65534), 0);
  plat::DynLib lib;
  EXPECT_FALSE(lib.Open("Sample.dll"));
  EXPECT_NE(lib.Error().find("anderen Benutzer"), std::string::npos) << lib.Error();
}

TEST_F(DynLibTest, NeverUsesTheLoaderSearchPath) {
  // A library of the same name next to the current folder or on LD_LIBRARY_PATH is not taken
  // when the program folder has none.
  fs::remove(library_);
  // The current folder belongs to the whole process, so it is put back before TearDown deletes the
  // folder the test moved into.
  const fs::path cwd = fs::current_path();
  fs::create_directory(folder_ + "/elsewhere");
  fs::copy_file(QK_SAMPLE_LIBRARY, folder_ + "/elsewhere/Sample.so");
  fs::current_path(folder_ + "/elsewhere");
  plat::DynLib lib;
  EXPECT_FALSE(lib.Open("Sample.dll"));
  fs::current_path(cwd);
  EXPECT_NE(lib.Error().find("nicht gefunden"), std::string::npos) << lib.Error();
}

TEST_F(DynLibTest, FolderFromSettings) {
  fs::create_directory(folder_ + "/Adressen");
  fs::copy_file(library_, folder_ + "/Adressen/_Zarv.so");
  struct Case {
    // Only a folder when `configured` is false, and then "_Zarv.dll" is looked up in it; otherwise
    // a complete setting with the file name.
    std::string folderOrSetting;
    bool configured;
    bool ok;
  };
  // Folder names are matched without regard to case as well: "adressen" with "_Zarv.dll" ends at
  // Adressen/_Zarv.so. A setting with a folder part must be absolute, while a bare file name falls
  // back to the program folder.
  const Case cases[] = {
      {folder_ + "/adressen", false, true},
      {folder_ + "/Adressen/", false, true},
      {"adressen", false, false},                         // relative folder
      {folder_ + "/Adressen/../Adressen", false, false},  // ".." in the folder
      {folder_ + "/ADRESSEN/_zarv.dll", true, true},
      {"Sample.dll", true, true},  // bare name: program folder
      {"Adressen\\_Zarv.dll", true, false},
      {"C:\\Zarv\\_Zarv.dll", true, false},
  };
  for (const Case& c : cases) {
    plat::DynLib lib;
    const bool ok = c.configured ? lib.OpenConfigured(c.folderOrSetting) : lib.OpenIn(c.folderOrSetting, "_Zarv.dll");
    EXPECT_EQ(ok, c.ok) << c.folderOrSetting << ": " << lib.Error();
    if (ok) {
      EXPECT_EQ(lib.Function<int(int)>("Twice")(5), 10);
    } else {
      EXPECT_FALSE(lib.Error().empty());
    }
  }
  plat::DynLib slashes;
  std::string windowsStyle = folder_ + "/Adressen/_Zarv.dll";
  // Backslashes are accepted as separators as long as the path is absolute, so the relative
  // "Adressen\_Zarv.dll" above fails for its missing root and not for its backslash.
  for (char& ch : windowsStyle) {
    if (ch == '/') ch = '\\';
  }
  EXPECT_TRUE(slashes.OpenConfigured(windowsStyle)) << slashes.Error();
}

TEST_F(DynLibTest, FindProgramLibraryAnswersWhetherTheFileIsThere) {
  EXPECT_EQ(plat::FindProgramLibrary("sample.DLL"), library_);
  // A missing file and a forbidden name give the same empty answer, so the caller cannot tell them
  // apart.
  EXPECT_EQ(plat::FindProgramLibrary("DEZOvarur.dll"), "");
  EXPECT_EQ(plat::FindProgramLibrary("../Sample.dll"), "");
  // Only the extension is replaced, the spelling of the stem is kept, and the file need not exist.
  EXPECT_EQ(plat::LibraryFileName("ProjectDLL.dll"), "ProjectDLL.so");
  EXPECT_EQ(plat::LibraryFileName("_ZarvWEB.DLL"), "_ZarvWEB.so");
}

}  // namespace
