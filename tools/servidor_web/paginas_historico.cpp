/*
 * Makes up price histories in three formats: the quote host's bars, a finance page showing a last
 * date, and a price series. Prices come from small formulas on the bar number, so they repeat from
 * run to run, while the dates are counted back from today. The handlers call static methods and
 * need no object; the one state kept between requests is the count of LENTO3 requests.
 */
#include "servidor_web/paginas_historico.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

namespace qv::teste {

namespace {

std::string Parametro(const std::string& consulta, const std::string& nome) {
  const std::string chave = nome + "=";
  for (size_t p = 0; (p = consulta.find(chave, p)) != std::string::npos; ++p) {
    if (p == 0 || consulta[p - 1] == '&') {
      const size_t fim = consulta.find('&', p);
      return consulta.substr(p + chave.size(), fim == std::string::npos ? std::string::npos : fim - p - chave.size());
    }
  }
  return {};
}

// The date `dias` days before today, yyyymmdd.
std::string DiasAtras(int dias) {
  using namespace std::chrono;
  // Days are cut at midnight UTC, not local time. On 1 March 2024, one day back gives "20240229".
  const auto d = year_month_day(floor<days>(system_clock::now()) - days(dias));
  char t[16];
  std::snprintf(t, sizeof t, "%04d%02u%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()));
  return t;
}

}  // namespace

RespostaRoteiro PaginasHistorico::Historico(const RequisicaoRecebida& r) {
  RespostaRoteiro resposta;
  const std::string simbolo = Parametro(r.consulta, "Ativo");
  // LENTO3's first request waits long enough to see the busy window and
  // cancel it however loaded the machine is; the chart's next try is
  // answered at once.
  static std::atomic<int> pedidosLentos{0};
  // The symbol is tested first, so other symbols do not advance the counter. It belongs to the
  // process, so a second server in the same run does not get the slow reply again.
  if (simbolo == "LENTO3" && pedidosLentos++ == 0) resposta.atrasoMs = 30000;
  if (simbolo != "NOVO3" && simbolo != "LENTO3") {
    resposta.corpo = simbolo + "?";
    return resposta;
  }
  std::string corpo = simbolo + " ON  EJ|00000000?";
  const bool intraday = Parametro(r.consulta, "I") == "Intraday";
  int preco = 2000;
  if (intraday) {
    // Yesterday from 10:00 to 17:00, newest first.
    const std::string dia = DiasAtras(1);
    // 29 bars of 15 minutes: k = 28 is 600 + 420 = 1020 minutes, written "1700", and k = 0 is
    // "1000".
    for (int k = 28; k >= 0; --k) {
      const int minutos = 600 + k * 15;
      char hora[16];
      std::snprintf(hora, sizeof hora, "%02d%02d", minutos / 60, minutos % 60);
      const int p = 2000 + (k % 7) * 10;
      corpo += dia + hora + "|" + std::to_string(p) + "|" + std::to_string(p + 5) + "|" + std::to_string(p + 15) +
               "|" + std::to_string(p - 10) + "|1000|10|2000000|@";
    }
  } else {
    // Oldest day first, the reverse of the intraday order, ending yesterday and counting weekends
    // too. The close moves by -10 to +10 from the open: for k = 120, 4440 % 21 is 9, so 2000
    // closes at 1999, with a high of 2012 and a low of 1990.
    for (int k = 120; k >= 1; --k) {
      const int abre = preco, fecha = preco + ((k * 37) % 21) - 10;
      const int max = std::max(abre, fecha) + 12, min = std::min(abre, fecha) - 9;
      corpo += DiasAtras(k) + "|" + std::to_string(abre) + "|" + std::to_string(fecha) + "|" + std::to_string(max) +
               "|" + std::to_string(min) + "|" + std::to_string(1000 + k * 10) + "|" + std::to_string(50 + k) + "|" +
               std::to_string((1000 + k * 10) * fecha) + "|@\r\n";
      // The next day opens at this close, which leaves no gaps between bars.
      preco = fecha;
    }
  }
  resposta.corpo = corpo;
  return resposta;
}

RespostaRoteiro PaginasHistorico::Historica(const RequisicaoRecebida& r) {
  RespostaRoteiro resposta;
  if (Parametro(r.consulta, "q") != "ACME") {
    resposta.corpo = "<html><head><title>Not Found</title></head></html>";
    return resposta;
  }
  char data[32];
  const std::string d = DiasAtras(1);
  static const char* kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The day is printed as a number, so "20240305" turns into "Mar 5, 2024" without the leading
  // zero.
  std::snprintf(data, sizeof data, "%s %d, %s", kMeses[std::stoi(d.substr(4, 2)) - 1], std::stoi(d.substr(6, 2)),
                d.substr(0, 4).c_str());
  resposta.corpo = std::string("<html><head><title>Acme Corp.: NYSE:ACME quotes</title></head><body><table>\n"
                               "<tr><td class=\"lm\">") + data + "\n<td>10.00</table></body></html>";
  return resposta;
}

RespostaRoteiro PaginasHistorico::Serie(const RequisicaoRecebida& r) {
  RespostaRoteiro resposta;
  const bool intraday = Parametro(r.consulta, "i") != "86400";
  // The "0" in front keeps stoll from throwing when "i" is absent; "300" read as "0300" is still
  // 300, since the base is ten.
  const long long passo = intraday ? std::stoll("0" + Parametro(r.consulta, "i")) : 86400;
  using namespace std::chrono;
  const long long ontem = duration_cast<seconds>(floor<days>(system_clock::now()).time_since_epoch()).count() - 86400;
  std::string corpo = "EXCHANGE%3DNYSE\nMARKET_OPEN_MINUTE=570\nMARKET_CLOSE_MINUTE=960\nINTERVAL=" +
                      std::to_string(passo) + "\nCOLUMNS=DATE,CLOSE,HIGH,LOW,OPEN,VOLUME\nDATA=\nTIMEZONE_OFFSET=-300\n";
  const int barras = 30;
  // The intraday start is 14:30 UTC, which at the offset of -300 minutes is 09:30, the 570
  // announced as the market's opening. The daily start lies 29 days before yesterday, so the
  // thirtieth bar falls on yesterday.
  const long long inicio = intraday ? ontem + 14 * 3600 + 30 * 60 : ontem - (barras - 1) * 86400LL;
  // Only the first row holds a full timestamp, marked with "a"; the later ones count intervals
  // from it.
  corpo += "a" + std::to_string(inicio) + ",10.125,10.5,9.9,10,1000\n";
  // Columns follow the COLUMNS line, with the close first: k = 1 gives
  // "1,11.25,12.5,10.75,11,1001".
  for (int k = 1; k < barras; ++k)
    corpo += std::to_string(k) + "," + std::to_string(10 + k % 5) + ".25," + std::to_string(11 + k % 5) + ".5," +
             std::to_string(9 + k % 5) + ".75," + std::to_string(10 + k % 5) + "," + std::to_string(1000 + k) + "\n";
  resposta.corpo = corpo;
  return resposta;
}

void PaginasHistorico::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/finance/historical", [](const RequisicaoRecebida& r) { return Historica(r); });
  servidor.RespondeCom("/finance/getprices", [](const RequisicaoRecebida& r) { return Serie(r); });
  servidor.RespondeCom("/cotacoes/cativoV6.asp", [](const RequisicaoRecebida& r) { return Historico(r); });
  servidor.RespondeCom("/cotacoes/libera.asp", [](const RequisicaoRecebida&) { return RespostaRoteiro{}; });
}

}  // namespace qv::teste
