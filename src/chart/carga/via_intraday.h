#pragma once
// The intraday road as the live update of an intraday chart reaches it: the
// bar builder of the live links (subsystem 24, which lies above the chart and
// registers it). The update hands it the reply it took and applies the bar
// records that come back.
#include <string>
#include <string_view>

namespace qv {

class ViaIntraday {
 public:
  virtual ~ViaIntraday() = default;
  // Builds the bars of the reply's trade records. True and the bar records
  // in `barras` when the reply was taken; otherwise false and `barras`
  // untouched.
  virtual bool MontaBarrasIntra(std::string_view simbolo, std::string_view intervalo, std::string_view resposta,
                                std::string& barras) = 0;
};

// The day file <program folder>/dados/<SYMBOL>_HJ_<interval> of a symbol and
// interval; empty for a symbol that cannot be a file name or an interval
// that is not a whole number of minutes.
std::string ArquivoDiaIntraday(std::string_view simbolo, std::string_view intervalo);

}  // namespace qv
