#pragma once

// A screen that shows the update step's download progress.
class UpdateProgressView {
public:
    virtual ~UpdateProgressView() = default;
    // `percent`: a whole percentage from 0 to 100.
    virtual void setPercentage(int percent) = 0;
};
