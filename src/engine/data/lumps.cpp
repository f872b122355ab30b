/*
 * Walks an inclusive range of chunk numbers, caching or releasing one chunk per step.
 */
#include "engine/data/lumps.h"

#include "engine/data/graphics.h"

void CacheLump(int first, int last) {
    for (int chunk = first; chunk <= last; ++chunk)
        CA_CacheGrChunk(chunk);
}

void UnCacheLump(int first, int last) {
    for (int chunk = first; chunk <= last; ++chunk)
        UNCACHEGRCHUNK(chunk);
}
