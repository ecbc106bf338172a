#pragma once

/// Makes the allocator give a freed picture back to the system. Call it before any thread is started.
void keepHeapCompact();

/// Gives the heap's unused pages back to the system.
void trimHeap();
