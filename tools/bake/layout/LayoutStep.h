#pragma once

namespace bake {

class Baker;

/// Everything that is drawn: one task for each folder of content/layouts/, whose layouts share their atlases and
/// nested files, and the stand-alone images.
void addLayoutTasks(Baker& baker);

}  // namespace bake
