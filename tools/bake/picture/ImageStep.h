#pragma once

#include <memory>

namespace bake {

class Baker;
class Library;

/// One task for each file of content/images/, which maps asset paths to pictures.
void addImageTasks(Baker& baker, const std::shared_ptr<Library>& library);

}  // namespace bake
