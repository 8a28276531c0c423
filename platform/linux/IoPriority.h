#pragma once

// What ioprio_set and ioprio_get take, as the kernel reads them. Named here rather than taken
// from the kernel's own header, whose later versions define a value by an inline function that is
// C alone, which no C++ compiler takes.
namespace IoPriority {

// Whose I/O priority a call names, by its second argument.
constexpr int kOfProcess = 1; // a process, or a thread, by its id (0: the caller)
constexpr int kOfGroup = 2;   // every process of a process group

// A priority: its class in the bits from 13, its level below them.
constexpr int kClassIdle = 3;
constexpr int value(int priorityClass, int level) {
    return priorityClass << 13 | level;
}

} // namespace IoPriority
