#pragma once

namespace qv {

constexpr char kFrameClass[] = "Quorvel";
constexpr char kCommentClass[] = "Quorvel_comment";
constexpr char kProjectEditorClass[] = "Quorvel_projekt";

// Registers every window class of the program but the project tree's. Once per process.
void FrameRegisterClasses();

}  // namespace qv
