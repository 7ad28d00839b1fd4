#include "feeds/monta_barras_intra.h"

#include "common/arquivo_texto.h"
#include "platform/numeros.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace qv {

namespace {

bool SoDigitos(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<double> Numero(std::string_view t) {
  // Whole numbers, the service's form, without the general reader.
  if (!t.empty() && t.size() <= 15) {
    long long v = 0;
    bool digitos = true;
    for (char c : t) {
      if (c < '0' || c > '9') {
        digitos = false;
        break;
      }
      v = v * 10 + (c - '0');
    }
    if (digitos) return static_cast<double>(v);
  }
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.empty() || t.size() > 30) return std::nullopt;
  double v = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (erro != std::errc() || fim != t.data() + t.size()) return std::nullopt;
  return v;
}

// Whether a "-" is left; it is close to the front while records follow.
bool TemTraco(std::string_view t) {
  for (char c : t)
    if (c == '-') return true;
  return false;
}

// A sum written as the run time writes a number: no decimals when whole.
std::string TextoNumero(double v) {
  char b[48];
  // The range test comes before the cast: a double past long long's range
  // has no defined conversion.
  if (v < 1e18 && v > -1e18 && v == std::trunc(v))
    std::snprintf(b, sizeof b, "%lld", static_cast<long long>(v));
  else
    std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

// yyyymmdd of a dd/mm/yy[yy] text, as the shared date reading does.
std::string DataAMD(std::string_view t) {
  const size_t b1 = t.find('/');
  if (b1 == std::string_view::npos) return std::string(t);
  const size_t b2 = t.find('/', b1 + 1);
  if (b2 == std::string_view::npos) return std::string(t);
  std::string dia(t.substr(0, b1)), mes(t.substr(b1 + 1, b2 - b1 - 1));
  std::string ano(t.substr(b2 + 1));
  if (const size_t branco = ano.find(' '); branco != std::string::npos) ano.erase(branco);
  if (ano.size() == 2) {
    const auto a = LeInteiro(ano);
    ano = (a && *a <= 80 ? "20" : "19") + ano;
  }
  if (dia.size() == 1) dia = "0" + dia;
  if (mes.size() == 1) mes = "0" + mes;
  return ano + mes + dia;
}

// DataHoraParaAMDHM: yyyymmddhhmm of "dd/mm/yy hh:mm".
std::string DataHoraAMDHM(std::string_view t) {
  if (t.empty()) return "000000000000";
  std::string r = DataAMD(t);
  if (t.find(':') == std::string_view::npos) return r + "0000";
  std::string hm(t.substr(t.size() >= 5 ? t.size() - 5 : 0));
  std::string semDois;
  for (char c : hm)
    if (c != ':') semDois += c;
  return r + semDois;
}

// The builder's state for one call, as the module keeps it.
class Montador {
 public:
  Montador(const EntradaMontaIntra& e, int intervalo, std::string_view texto)
      : e_(e), intervalo_(intervalo), resto_(texto) {}

  std::string Monta();

 private:
  // The fields are views of the records text, which outlives the call.
  struct Barra {
    std::string_view abert, max, min, fech;
    double maxN = 0, minN = 0;
    double qtd = 0, neg = 0, reais = 0;
    int passos = 0;
  };

  bool CortaDia(std::string_view dia) const {
    return e_.corta && !e_.inicioAfter.empty() && dia > std::string_view(e_.dataCorteIntra);
  }
  bool AfterMarket() const { return !e_.inicioAfter.empty() && hhmmReg_ >= LeInteiro(e_.inicioAfter).value_or(9999); }
  void LeRegistro();
  // The steps of Monta.
  bool CortaAfterInicial();
  void AbreJanelaInicial();
  void PercorreRegistros();
  void SomaRegistro();
  void ReiniciaBarra() {
    barra_.abert = abert_;
    barra_.max = max_;
    barra_.min = min_;
    barra_.maxN = maxN_;
    barra_.minN = minN_;
    barra_.qtd = barra_.neg = barra_.reais = 0;
    barra_.passos = 0;
  }
  std::string Registro(std::string_view data) const {
    std::string r(data);
    r += DoisDigitos(horaIni_);
    r += DoisDigitos(minIni_);
    for (std::string_view campo : {barra_.abert, barra_.fech, barra_.max, barra_.min}) {
      r += '|';
      r += campo;
    }
    for (double v : {barra_.qtd, barra_.neg, barra_.reais}) {
      r += '|';
      r += TextoNumero(v);
    }
    r += '|';
    r += std::to_string(barra_.passos);
    r += '@';
    return r;
  }
  void Acrescenta(std::string_view data) { saida_ += Registro(data); }
  int HHMMIni() const { return horaIni_ * 100 + minIni_; }
  int HHMMFim() const { return horaFim_ * 100 + minFim_; }
  void Normaliza() {
    if (minFim_ >= 120) {
      horaFim_ += 2;
      minFim_ -= 120;
    }
    if (minFim_ >= 60) {
      horaFim_ += 1;
      minFim_ -= 60;
    }
  }

  const EntradaMontaIntra& e_;
  const int intervalo_;
  std::string_view resto_;
  bool erro_ = false;
  // The current record.
  std::string_view dataAtual_, dataAnt_;
  int hora_ = 0, minuto_ = 0, hhmmReg_ = 0;
  std::string_view abert_, max_, min_, fech_;
  double maxN_ = 0, minN_ = 0, qtd_ = 0, neg_ = 0, reais_ = 0;
  // The window and the open bar.
  int horaIni_ = 0, minIni_ = 0, horaFim_ = 0, minFim_ = 0;
  Barra barra_;
  bool emitida_ = false;
  std::string dataUltima_;
  std::string saida_;
};

void Montador::LeRegistro() {
  dataAnt_ = dataAtual_;
  // One walk over the record: each field up to its "-" (the money up to the
  // next "@"), a whole number read on the way; any other text goes through
  // the general reader.
  const char* p = resto_.data();
  const char* const fim = p + resto_.size();
  struct Lido {
    std::string_view texto;
    double valor = 0;
    bool numero = false;
  };
  const auto campo = [&p, fim](Lido& l, char fecho, bool ateOFim, bool numerico) __attribute__((always_inline)) {
    const char* inicio = p;
    // Unsigned, so a long run of digits wraps instead of overflowing; its
    // value is only used for runs of at most 15 digits.
    unsigned long long v = 0;
    unsigned naoDigitos = 0;
    for (; p < fim && *p != fecho; ++p) {
      const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
      naoDigitos |= d > 9;
      v = v * 10 + d;
    }
    if (p == fim && !ateOFim) return false;
    l.texto = std::string_view(inicio, static_cast<size_t>(p - inicio));
    if (!numerico) {
      l.numero = false;
    } else if (!naoDigitos && !l.texto.empty() && l.texto.size() <= 15) {
      l.valor = static_cast<double>(v);
      l.numero = true;
    } else if (const auto x = Numero(l.texto)) {
      l.valor = *x;
      l.numero = true;
    } else {
      l.numero = false;
    }
    if (fecho == '-') ++p;
    return true;
  };
  Lido data;
  if (!campo(data, '-', false, false)) {
    erro_ = true;
    return;
  }
  dataAtual_ = data.texto.size() > 8 ? data.texto.substr(data.texto.size() - 8) : data.texto;
  if (dataAnt_.empty()) dataAnt_ = dataAtual_;
  Lido c[7];
  for (size_t i = 0; i < 7; ++i) {
    if (!campo(c[i], '-', false, i > 0)) {
      erro_ = true;
      return;
    }
  }
  Lido reais;
  campo(reais, '@', true, true);
  resto_ = std::string_view(p, static_cast<size_t>(fim - p));
  const std::string_view hora = c[0].texto;
  auto doisDigitos = [](std::string_view t) {
    return t[0] >= '0' && t[0] <= '9' && t[1] >= '0' && t[1] <= '9' ? (t[0] - '0') * 10 + (t[1] - '0') : -1;
  };
  int h = -1, m = -1;
  if (hora.size() >= 2) {
    h = doisDigitos(hora.substr(0, 2));
    m = doisDigitos(hora.substr(hora.size() - 2));
  }
  bool numeros = reais.numero;
  for (int i = 1; i < 7; ++i) numeros = numeros && c[i].numero;
  if (h < 0 || m < 0 || !numeros || !SoDigitos(dataAtual_)) {
    erro_ = true;
    return;
  }
  abert_ = c[1].texto;
  max_ = c[2].texto;
  min_ = c[3].texto;
  fech_ = c[4].texto;
  hora_ = h;
  minuto_ = m;
  hhmmReg_ = hora_ * 100 + minuto_;
  maxN_ = c[2].valor;
  minN_ = c[3].valor;
  qtd_ = c[5].valor;
  neg_ = c[6].valor == 0 ? 1 : c[6].valor;
  reais_ = reais.valor;
}

std::string Montador::Monta() {
  // The first record.
  LeRegistro();
  if (!CortaAfterInicial()) return {};
  AbreJanelaInicial();
  PercorreRegistros();
  // The bar still open.
  const std::string ultimo = Registro(dataAtual_);
  if (saida_.find(ultimo) == std::string::npos) saida_ += ultimo;
  return saida_;
}

// The after-market at the start: the records after the first one that lie
// in the same day's after-market go, and the first one with them. False
// when no record is left.
bool Montador::CortaAfterInicial() {
  if (!erro_ && CortaDia(dataAtual_) && resto_.size() >= 14) {
    const std::string p(resto_.substr(0, 14));
    const std::string limite = p.substr(0, 10) + e_.inicioAfter;
    bool pulou = false;
    while (!erro_ && resto_.size() >= 10 && resto_.substr(0, 10) == std::string_view(p).substr(0, 10) &&
           resto_.substr(0, 14) >= std::string_view(limite)) {
      const size_t proximo = resto_.find('@', 1);
      if (proximo == std::string_view::npos) return false;
      resto_.remove_prefix(proximo);
      pulou = true;
    }
    if (pulou && resto_.substr(0, 14) != std::string_view(p)) LeRegistro();
  }
  return true;
}

// The window and the bar at the start.
void Montador::AbreJanelaInicial() {
  const std::string& ultima = e_.ultimaBarra;
  if (ultima.find(':') != std::string::npos && ultima.size() >= 5) {
    horaIni_ = static_cast<int>(LeInteiro(ultima.substr(ultima.size() - 5, 2)).value_or(0));
    minIni_ = static_cast<int>(LeInteiro(ultima.substr(ultima.size() - 2)).value_or(0));
    dataUltima_ = DataAMD(ultima);
    dataAnt_ = dataUltima_;
  } else {
    horaIni_ = hora_;
    minIni_ = 0;
  }
  horaFim_ = horaIni_;
  minFim_ = minIni_ + intervalo_;
  Normaliza();
  if (horaFim_ >= 24) horaFim_ -= 24;
  ReiniciaBarra();
  emitida_ = false;
}

// The record loop. Each pass either takes the next record or moves the
// window one interval; the windows tile the hhmm numbers, so a record is
// reached within a bounded number of moves.
void Montador::PercorreRegistros() {
  enum class Passo { Teste, Fecha, Move, Soma, Depois, Proximo, Fim };
  Passo passo = Passo::Teste;
  long movimentos = 0;
  while (passo != Passo::Fim) {
    switch (passo) {
      case Passo::Teste:
        if (erro_) {
          passo = Passo::Fim;
        } else if (dataAtual_ == dataAnt_ && hhmmReg_ < HHMMIni()) {
          passo = Passo::Proximo;
        } else if (dataAnt_ < dataAtual_ && hhmmReg_ < HHMMIni()) {
          passo = Passo::Fecha;
        } else if (hhmmReg_ > HHMMFim()) {
          passo = Passo::Fecha;
        } else if (HHMMIni() <= hhmmReg_ && hhmmReg_ < HHMMFim()) {
          passo = Passo::Soma;
        } else {
          passo = Passo::Move;
        }
        break;
      case Passo::Fecha:
        if (barra_.neg > 0 &&
            saida_.find(std::string(dataAnt_) + DoisDigitos(horaIni_) + DoisDigitos(minIni_) + "|") == std::string::npos)
          Acrescenta(dataAnt_);
        ReiniciaBarra();
        passo = Passo::Move;
        break;
      case Passo::Move:
        if (++movimentos > 100000) {
          erro_ = true;
          passo = Passo::Fim;
          break;
        }
        ++barra_.passos;
        if (barra_.neg > 0) {
          emitida_ = true;
          Acrescenta(dataAnt_);
        }
        horaIni_ = horaFim_;
        minIni_ = minFim_;
        minFim_ = minIni_ + intervalo_;
        Normaliza();
        if (hhmmReg_ < HHMMIni()) {
          horaIni_ = hhmmReg_ / 100;
          minIni_ = 0;
          horaFim_ = horaIni_;
          minFim_ = minIni_ + intervalo_;
          Normaliza();
        }
        passo = Passo::Depois;
        break;
      case Passo::Soma:
        SomaRegistro();
        passo = Passo::Depois;
        break;
      case Passo::Depois:
        if (barra_.neg > 0) {
          if (emitida_) {
            ReiniciaBarra();
            emitida_ = false;
            passo = Passo::Teste;
          } else {
            passo = Passo::Proximo;
          }
        } else {
          passo = Passo::Teste;
        }
        break;
      case Passo::Proximo:
        if (!TemTraco(resto_)) {
          passo = Passo::Fim;
          break;
        }
        movimentos = 0;
        LeRegistro();
        if (!erro_ && CortaDia(dataAnt_) && AfterMarket()) {
          if (!emitida_) {
            emitida_ = true;
            Acrescenta(dataAnt_);
          }
          passo = Passo::Proximo;
        } else {
          emitida_ = false;
          passo = Passo::Teste;
        }
        break;
      case Passo::Fim:
        break;
    }
  }
}

// A record inside the window adds to the open bar.
void Montador::SomaRegistro() {
  barra_.fech = fech_;
  barra_.neg += neg_;
  barra_.qtd += qtd_;
  barra_.reais += reais_;
  if (barra_.neg == neg_) {
    barra_.abert = abert_;
    barra_.max = max_;
    barra_.min = min_;
    barra_.maxN = maxN_;
    barra_.minN = minN_;
  } else {
    if (maxN_ > barra_.maxN) {
      barra_.max = max_;
      barra_.maxN = maxN_;
    }
    if (minN_ < barra_.minN) {
      barra_.min = min_;
      barra_.minN = minN_;
    }
  }
}

}  // namespace

void AnotaHostIntra(TabelaHostsIntra& t, std::string_view url, bool hostDeCotacao) {
  if (hostDeCotacao) return;
  std::string min;
  min.reserve(url.size());
  for (char c : url) min += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  std::string simbolo;
  if (const size_t p = min.find("papel="); p != std::string::npos) {
    const size_t e = min.find('&', p + 6);
    simbolo = min.substr(p + 6, e == std::string::npos ? std::string::npos : e - p - 6);
  }
  if (simbolo != t.simbolo) {
    t = TabelaHostsIntra{};
    t.simbolo = simbolo;
  }
  std::string semEsquema(url);
  for (const char* esquema : {"http://", "https://"})
    for (size_t p; (p = semEsquema.find(esquema)) != std::string::npos;) semEsquema.erase(p, std::string(esquema).size());
  const std::string prefixo = semEsquema.substr(0, 10);
  if (t.slot == 0) t.slot = 1;
  if (t.prefixo[static_cast<size_t>(t.slot)].empty()) {
    t.prefixo[static_cast<size_t>(t.slot)] = prefixo;
    return;
  }
  for (int k = 1; k <= 5; ++k) {
    std::string& p = t.prefixo[static_cast<size_t>(k)];
    if (p.empty() || p == prefixo) {
      p = prefixo;
      t.slot = k;
      return;
    }
  }
}

std::string InicioAfterMarket(std::string_view logHVerao) {
  if (logHVerao.substr(0, 2) == "10") return "1730";
  if (logHVerao.substr(0, 2) == "11") return "1830";
  return {};
}

bool MontaBarrasIntra(const EntradaMontaIntra& e, TabelaHostsIntra& tabela, std::string& texto) {
  const auto intervalo = LeInteiro(e.intervalo);
  if (!intervalo || *intervalo < 1 || *intervalo > 120) return false;
  // 2. Freshness.
  if (texto.find('@') != std::string::npos && !e.ultimaBarra.empty()) {
    std::string s;
    for (char c : std::string_view(texto).substr(texto.rfind('@') + 1, 13))
      if (c != '-') s += c;
    // Only a stamp takes part: text kept as the host's newest stamp would
    // hold every later reply of that host back (a letter sorts after digits).
    const bool carimbo = s.size() == 12 && SoDigitos(s);
    const size_t k = static_cast<size_t>(tabela.slot >= 0 && tabela.slot <= 5 ? tabela.slot : 0);
    if (carimbo) {
      if (tabela.recente[k] > s) return false;
      tabela.recente[k] = s;
      std::string maior;
      for (size_t i = 1; i <= 5; ++i)
        if (tabela.recente[i] > maior) maior = tabela.recente[i];
      if (s < maior) return false;
    }
    const std::string l = DataHoraAMDHM(e.ultimaBarra);
    if (SoDigitos(l) && SoDigitos(s) && l > s) return false;
  }
  Montador m(e, static_cast<int>(*intervalo), texto);
  texto = m.Monta();
  return true;
}

bool GravaDiaIntra(const std::string& arquivo, std::string_view barras) {
  if (barras.empty() || arquivo.empty()) return false;
  std::string dia = LeTexto(arquivo);
  const std::string_view carimbo = barras.substr(0, barras.find('|') + 1);
  // Only a whole record counts: the stamp at the file's start or after an "@".
  if (dia.compare(0, carimbo.size(), carimbo) == 0) {
    dia.clear();
  } else if (const size_t p = dia.find("@" + std::string(carimbo)); p != std::string::npos) {
    dia.erase(p + 1);
  }
  return GravaTexto(arquivo, dia + std::string(barras));
}

}  // namespace qv
