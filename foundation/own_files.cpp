/*
 * Collects what must not be overwritten: the platform's standard set first, then the table folders
 * and the caller's files.
 */
#include "foundation/own_files.h"

#include "foundation/helpers.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

plat::OwnFiles CalcOwnFiles(std::vector<std::string> files) {
  plat::OwnFiles own = plat::StandardOwnFiles();
  for (const char* kind : {"", "A", "B", "M", "H", "P", "W"}) own.folders.push_back(GetDataPath(kind));
  // The shared folder of addresses and remarks.
  const std::string global = plat::GetProfileString("Global", "GlobalDBPfad", "");
  // A blank setting adds no folder, so FolderFromSetting is not asked about it.
  if (!plat::Trim(global).empty()) own.folders.push_back(FolderFromSetting(global));
  for (std::string& f : files) own.files.push_back(std::move(f));
  return own;
}
