// The source tree, where the tests find their peers' scripts and data. Only source_dir.cpp is
// compiled with its path, so no other test object holds a path of its clone and a clone in
// another folder still hits the compiler cache for them.
#pragma once

namespace vn::test {

const char* SourceDir();

}  // namespace vn::test

#define VN_SOURCE_DIR (::vn::test::SourceDir())
