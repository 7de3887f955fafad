/*
 * Turns a failed read into an empty buffer, which GameDataObject rejects.
 */
#include "foundation/data/DataFileUtils.h"

#include "engine/io/Files.h"

DataFileUtils::Buffer DataFileUtils::read(const std::string& path) {
    return engine::Files::read(path).value_or(Buffer());
}
