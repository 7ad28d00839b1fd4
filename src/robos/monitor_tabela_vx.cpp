// The monitor's status table and its host.
#include "robos/monitor_vx.h"

#include "robos/texto_vx.h"

namespace qv {

namespace {

// Closes the style attribute that the "|" shorthand leaves open, right after the colour.
constexpr char Q = '"';

// A money caption ("R$ -1.250", "R$ 300") as a number; none for "R$ -" or
// any caption that is not money.
std::optional<double> Dinheiro(std::string_view caption) {
  // "R$ -1.250" is cut to "-1.250" before it is read; "R$ -" leaves a lone "-", which gives no
  // number.
  std::string_view t = caption;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  if (t.starts_with("R$")) t.remove_prefix(2);
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return NumVX(t);
}

std::string Linha(const char* cor, const ContratoVX& k) {
  std::string s = "<tr>";
  for (const std::string* v : {&k.lblContrato, &k.Qtde, &k.Vend, &k.Robos, &k.Financ})
    s += std::string("@>|") + cor + Q + ">" + *v + "</b></td>";
  return s + "</tr>";
}

// Cuts the scheme and everything from the first slash on; a port stays with the host.
std::string HostDoSite(std::string site) {
  if (const size_t p = site.find("://"); p != std::string::npos) site.erase(0, p + 3);
  if (const size_t p = site.find('/'); p != std::string::npos) site.erase(p);
  return site;
}

}  // namespace

std::string TabelaMonitorVX(const EstadoGerenciadorVX& e) {
  std::string t = e.cmdON.substr(0, 1);
  t += "<table border=1><tr>";
  for (const char* titulo : {"Contrato", "Qtde", "Vendido", "Rob&ocirc;s", "Financeiro"})
    t += std::string("@>|#00ffff") + Q + ">&nbsp;" + titulo + "&nbsp;</b></td>";
  t += "</tr>";
  t += Linha("#ffffff", e.win);
  t += Linha("#ffff00", e.ind);
  std::string cor = "#ffffff", valor = "0";
  // Both captions must read as money, or the global total stays a white "0". With R$ 300 and R$
  // -1.250 the total is -950 and takes the second colour, as a total of exactly zero does.
  const auto w = Dinheiro(e.win.Financ), i = Dinheiro(e.ind.Financ);
  if (w && i) {
    const double g = *w + *i;
    cor = g > 0 ? "#00ff00" : "#cd5c5c";
    valor = InteiroAgrupadoVX(g);
  }
  t += "<tr>@ colspan=2>|" + cor + Q + ">Financ&nbsp;Global</b></td>@>|" + cor + Q + ">R$&nbsp;" + valor +
       "</b></td>@ colspan=2>botaovxbotao</b></td></tr></table><br>!!" + e.lblPos + "</b>";
  return t;
}

std::string HostMonitorVX(ConfigRobosVX& config) {
  if (std::string h = config.Le("Quorvex", "Servidores", "HostMonitorVX"); !h.empty()) return HostDoSite(h);
  // Tested after the cut, so a setting with nothing but a scheme or a path falls through to the
  // built-in host.
  if (std::string h = HostDoSite(config.Le("Quorvex", "Servidores", "SitePrincipal")); !h.empty()) return h;
  return "www.quorvex.com.br";
}

}  // namespace qv
