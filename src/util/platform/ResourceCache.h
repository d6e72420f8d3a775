#pragma once

// Forgets every loaded frame sheet, frame and image size, so that images are
// looked up afresh.
void releaseResourceCache();
