// Anchor lookup on daily, weekly, monthly and intraday bars, checked against
// a search written here the plain way: every bar tested in turn, dates
// compared as yyyymmdd(hhmm) texts.
#include "drawing/ancora.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

struct Grafico {
  SerieBarras serie;
  VisaoGrafico visao;
  Periodo periodo;
  int intervalo;
  Grafico(Periodo per, const std::vector<std::string>& datas, int minutos = 15) : periodo(per), intervalo(minutos) {
    for (const std::string& d : datas) {
      Barra b;
      b.data = *LeDataBarra(d);
      b.abert = b.max = b.min = b.fech = 10;
      EXPECT_TRUE(serie.Acrescenta(b)) << d;
    }
  }
  PainelPreco Painel() const { return {serie, visao, EscalaPreco{}, periodo, intervalo}; }
};

// yyyymmdd of "dd/mm/yy..."; yyyymmddhhmm with the time (0000 without).
std::string AMD(const std::string& d) { return "20" + d.substr(6, 2) + d.substr(3, 2) + d.substr(0, 2); }
std::string AMDHM(const std::string& d) {
  return AMD(d) + (d.size() >= 14 ? d.substr(9, 2) + d.substr(12, 2) : std::string("0000"));
}

// The lookup as a plain linear search over bars a to b (or n to n + 100).
double Referencia(const Grafico& g, const std::string& pos, const std::string& data, bool mesmoDia) {
  const PainelPreco p = g.Painel();
  const int n = g.serie.n();
  auto Data = [&](int j) { return DataDaBarra(p, j); };
  const double v = std::stod(pos);
  const double fracao = v - std::floor(v);
  const std::string d8 = data.substr(0, 8);
  int de = 1, ate = n;
  if (AMD(Data(n)) < AMD(d8)) {
    de = n;
    ate = n + 100;
  }
  for (int j = de; j <= ate; ++j) {
    const std::string b = Data(j);
    switch (g.periodo) {
      case Periodo::Diario:
        if (b == d8) return j - 1 + fracao;
        break;
      case Periodo::Semanal:
      case Periodo::Mensal:
        if (AMD(b) > AMD(d8)) return j - 2 + fracao;
        if (b == d8) return j - 1 + fracao;
        break;
      case Periodo::Intraday:
        if (mesmoDia && b.size() != data.size()) {
          if (AMD(data) == AMD(b)) return j - 1 + fracao;
        } else if (AMDHM(b) >= AMDHM(data)) {
          return j - 1 + fracao;
        }
        break;
    }
  }
  return n;
}

double Localiza(const Grafico& g, const std::string& ancora, bool mesmoDia = false) {
  const size_t arroba = ancora.find('@');
  PontoObjeto p;
  std::string pos = ancora.substr(0, arroba);
  for (char& ch : pos)
    if (ch == ',') ch = '.';
  p.posBarra = std::stof(pos);
  p.data = arroba == std::string::npos ? "" : ancora.substr(arroba + 1);
  return LocalizaAncora(g.Painel(), p, mesmoDia);
}

std::vector<std::string> Diarias(const char* primeira, int quantas) {
  using namespace std::chrono;
  const int32_t amd = LeDataBarra(primeira)->dia;
  sys_days d{year(amd / 10000) / month(static_cast<unsigned>(amd / 100 % 100)) / day(static_cast<unsigned>(amd % 100))};
  std::vector<std::string> r;
  for (; static_cast<int>(r.size()) < quantas; d += days(1)) {
    const unsigned ds = weekday(d).c_encoding();
    if (ds == 0 || ds == 6) continue;
    const year_month_day ymd(d);
    const int32_t dia = static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
                        static_cast<int>(static_cast<unsigned>(ymd.day()));
    r.push_back(TextoDataBarra({dia, 0, FormaData::Dia}));
  }
  return r;
}

std::vector<std::string> Semanais(int quantas) {
  std::vector<std::string> r, d = Diarias("01/01/24", quantas * 5);
  for (size_t i = 0; i < d.size(); i += 5) r.push_back(d[i]);
  return r;
}

TEST(LocalizaAncora, CasosDoDiario) {
  std::vector<std::string> datas = Diarias("02/01/24", 80);
  Grafico g(Periodo::Diario, datas);
  // The anchor sits on its own bar with its fraction, wherever that bar
  // is in the history loaded now.
  EXPECT_DOUBLE_EQ(Localiza(g, "57,5@" + datas[59]), 59.5);
  Grafico maisCurto(Periodo::Diario, std::vector<std::string>(datas.begin() + 15, datas.end()));
  EXPECT_DOUBLE_EQ(Localiza(maisCurto, "57,5@" + datas[59]), 44.5);
  // A holiday, or a day cut off the loaded history: the last bar, whole.
  EXPECT_DOUBLE_EQ(Localiza(maisCurto, "3,25@" + datas[2]), 65);
  EXPECT_DOUBLE_EQ(Localiza(g, "3,25@01/01/24"), 80);
  // After the last bar: the projected slot of its date.
  const PainelPreco p = g.Painel();
  EXPECT_DOUBLE_EQ(Localiza(g, "82,75@" + DataDaBarra(p, 83)), 82.75);
  EXPECT_DOUBLE_EQ(Localiza(g, "1,5@" + DataDaBarra(p, 181)), 80);  // beyond 100 slots
  // Positions without a date are kept.
  EXPECT_DOUBLE_EQ(Localiza(g, "42,5"), 42.5);
}

TEST(LocalizaAncora, SemanalEMensalPeloUltimoDiaAntes) {
  const std::vector<std::string> semanas = Semanais(40);
  Grafico g(Periodo::Semanal, semanas);
  EXPECT_DOUBLE_EQ(Localiza(g, "10,25@" + semanas[10]), 10.25);
  // A date inside the week of bar 11 goes to bar 11.
  const std::string quarta = TextoDataBarra({LeDataBarra(semanas[10])->dia + 2, 0, FormaData::Dia});
  EXPECT_DOUBLE_EQ(Localiza(g, "7,5@" + quarta), 10.5);
  // Dated before bar 1: left of it.
  EXPECT_DOUBLE_EQ(Localiza(g, "0,5@20/12/23"), -0.5);
  Grafico m(Periodo::Mensal, {"01/02/23", "01/03/23", "03/04/23", "02/05/23", "01/06/23"});
  EXPECT_DOUBLE_EQ(Localiza(m, "2,5@15/03/23"), 1.5);
  EXPECT_DOUBLE_EQ(Localiza(m, "2@03/04/23"), 2);
}

TEST(LocalizaAncora, IntradayNaPrimeiraBarraNoMomentoOuDepois) {
  Grafico g(Periodo::Intraday, {"15/03/24 14:00", "15/03/24 14:15", "15/03/24 14:30", "15/03/24 14:45",
                                "18/03/24 10:00", "18/03/24 10:15"});
  EXPECT_DOUBLE_EQ(Localiza(g, "2,5@15/03/24 14:35"), 3.5);  // the 14:45 bar
  EXPECT_DOUBLE_EQ(Localiza(g, "0,25@15/03/24 14:00"), 0.25);
  // Later on the last bar's day than the last bar: not found, bar n.
  EXPECT_DOUBLE_EQ(Localiza(g, "1,5@18/03/24 16:00"), 6);
  // A day without time against bars with times: by the moment, or by the
  // day alone for a line's first end on an auxiliary pane.
  EXPECT_DOUBLE_EQ(Localiza(g, "0,5@16/03/24"), 4.5);
  EXPECT_DOUBLE_EQ(Localiza(g, "0,5@18/03/24", true), 4.5);
  EXPECT_DOUBLE_EQ(Localiza(g, "0,5@17/03/24", true), 6);
}

// Every bar date, the days between bars and the projected slots, with a
// fraction, on each period: the lookup equals the plain search.
TEST(LocalizaAncora, IgualABuscaLinearEmTodosOsPeriodos) {
  const std::vector<std::string> diarias = Diarias("02/01/24", 60);
  std::vector<std::string> intraday;
  for (const char* dia : {"15/03/24", "18/03/24", "19/03/24"})
    for (int m = 600; m < 600 + 8 * 15; m += 15)
      intraday.push_back(std::string(dia) + " " + (m / 60 < 10 ? "0" : "") + std::to_string(m / 60) + ":" +
                         (m % 60 < 10 ? "0" : "") + std::to_string(m % 60));
  struct Caso {
    Periodo periodo;
    std::vector<std::string> datas;
  } casos[] = {{Periodo::Diario, diarias},
               {Periodo::Semanal, Semanais(30)},
               {Periodo::Mensal, {"01/02/23", "01/03/23", "03/04/23", "02/05/23", "01/06/23", "03/07/23"}},
               {Periodo::Intraday, intraday}};
  for (const Caso& c : casos) {
    Grafico g(c.periodo, c.datas);
    const PainelPreco p = g.Painel();
    std::vector<std::string> ancoras;
    for (int j = 1; j <= g.serie.n() + 120; ++j) ancoras.push_back(DataDaBarra(p, j));
    for (int32_t d = LeDataBarra(c.datas.front())->dia - 5; d <= LeDataBarra(c.datas.back())->dia + 3; ++d)
      if (DataBarraValida(d)) ancoras.push_back(TextoDataBarra({d, 0, FormaData::Dia}));
    if (c.periodo == Periodo::Intraday)
      for (const char* t : {"15/03/24 09:00", "15/03/24 10:07", "18/03/24 11:44", "19/03/24 11:45", "19/03/24 12:00"})
        ancoras.push_back(t);
    for (const std::string& data : ancoras)
      for (const char* pos : {"3,25", "17", "0,75"})
        for (bool mesmoDia : {false, true}) {
          SCOPED_TRACE(std::string(pos) + "@" + data + (mesmoDia ? " mesmo dia" : ""));
          std::string ponto = pos;
          for (char& ch : ponto)
            if (ch == ',') ch = '.';
          EXPECT_DOUBLE_EQ(Localiza(g, std::string(pos) + "@" + data, mesmoDia), Referencia(g, ponto, data, mesmoDia));
        }
  }
}

}  // namespace
}  // namespace qv
