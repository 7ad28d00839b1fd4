#pragma once
// After-market cut of intraday charts: on a stock marked "(LOTE PADRAO)" the
// user may hide the bars that start at or after the regular close. The close
// is 17:30 on one side of the daylight-saving switch day the service sends
// at login and 18:30 on the other. The intraday load and the live update
// ask the same question per record.
#include <string>
#include <string_view>

namespace qv {

// The values the decision reads; the caller takes them from the settings
// and the session at each use.
struct OpcoesCorteAfter {
  std::string semAfterB;                 // Quorvex\Pref\SemAfterB: empty = hide after-market
  std::string titulo;                    // caption of the chart's title label
  std::string logHVerao;                 // "10yyyymmdd"/"11yyyymmdd" daylight-saving text of the login
  std::string dataCorteIntra = "20160311";  // the cut applies only to days after it
};

// True when the record of `dia` (yyyymmdd) starting at hora:minuto is to be
// dropped. A daylight-saving text that is not a mode "10" or "11" followed
// by a day of eight digits keeps every record.
bool CortaAfterMarket(std::string_view dia, int hora, int minuto, const OpcoesCorteAfter& opcoes);

}  // namespace qv
