// What the speed bands chart draws of a setup: its car, its gear sets' and differential's ratios, the
// units. The main window's chart and the printed setup sheet both draw from this.
#pragma once

#include "core/document/SetupDocument.h"
#include "core/engine/SpeedBandsChart.h"

namespace tw::gearing {

engine::SpeedChartInput speedChartInputOf(const SetupContent& setup, bool metric, const engine::ChartScale& scale);

} // namespace tw::gearing
