// Reading the two exchange files of a run: the one the host wrote and the
// one the tool wrote back, into the scene of the run.
#pragma once

#include <string>
#include <string_view>

#include "figures/scene.h"

namespace figures {

// True when text holds the line "hd": the answer removes the picked entities.
bool RemovesPicked(std::u16string_view text);

// The scene of the run from the bytes of both files (decoded by their marks,
// as the tool reads them).
Scene SceneOfRun(std::string_view before_bytes, std::string_view after_bytes);

// The same from the files' names (UTF-8). Returns false, with a message in
// error, when a file cannot be read.
bool ReadRun(const std::string& before_name, const std::string& after_name, Scene& scene,
             std::string& error);

}  // namespace figures
