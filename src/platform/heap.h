#pragma once

namespace platform {

/// Pictures that come and go leave holes in the heap, which would stay resident.
void ReturnFreedMemory();

/// Otherwise the allocator learns from the first large picture to keep megabytes in reserve.
void KeepLargeBlocksOutOfTheHeap();

}  // namespace platform
