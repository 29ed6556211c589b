#pragma once

#include "report/report_model.hpp"

namespace tarnwick {

/// One format of the report: it writes the figures it is handed, nothing else.
class ReportRenderer : public ReportSink {
  public:
    /// Writes what stands before any figure. The run calls it before the
    /// statistics files are read, so it stands even when reading fails.
    virtual void start() = 0;
};

}  // namespace tarnwick
