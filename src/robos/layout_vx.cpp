#include "robos/layout_vx.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "common/arquivo_texto.h"
#include "common/base64.h"
#include "platform/codec_ansi.h"
#include "robos/motor_robos.h"
#include "robos/janela/campos_vx.h"
#include "robos/janela/tabelas_vx.h"
#include "robos/texto_vx.h"

namespace qv {

// Its own name: the library builds in batches of files, where the helpers
// of every file's unnamed namespace would meet.
namespace arquivo_vxl {

constexpr std::string_view kSep = "\xC2\xA0";  // U+00A0, byte A0 in the file

// The key of each token, in writing order: a row's and a group's keys are
// the name, "(", the index and ")=", their existence ").Visible=".
struct NomeCampo {
  const char* nome;
  bool existencia;
};
constexpr NomeCampo kCamposRobo[kCamposRoboLayoutVX] = {
    {"lAtQt", true},  {"lAtQt", false},   {"lNome", false},   {"l2N", false},     {"rEstudo", false},
    {"rNome", false}, {"rAjusteE", false}, {"rZerar", false}, {"rIgnoraE", false}, {"rAjusteS", false},
    {"rAjusteT", false}, {"rTimer", false}, {"rLimiteTimerS", false}, {"rPapel", false}, {"rQtde", false},
    {"rSG", false},   {"rSGf", false},    {"rSL", false},     {"rSF", false},     {"r16h", false},
    {"rStatus", false}};
constexpr NomeCampo kCamposGrupo[kCamposGrupoLayoutVX] = {{"l2Nome", true}, {"l2Nome", false}, {"l2Loss", false},
                                                          {"l2Gain", false}, {"fLoss", false},  {"fGain", false}};
constexpr const char* kCamposJanela[kCamposJanelaLayoutVX] = {
    "chkEscudo=", "txtEscudo=", "cboEscudo=", "chkEscudoM=", "optStats=", "cmdTimerEnt.Tag=",
    "cboTimerEnt.ListIndex=", "txtAjusteTimerEnt="};

constexpr int kInicioGrupos = kRobosVX * kCamposRoboLayoutVX;
constexpr int kInicioJanela = kInicioGrupos + kGruposVX * kCamposGrupoLayoutVX;

std::string ChaveIndexada(const NomeCampo& c, int indice) {
  return std::string(c.nome) + "(" + std::to_string(indice) + (c.existencia ? ").Visible=" : ")=");
}

// Every key by its place in writing order.
const std::vector<std::string>& Chaves() {
  static const std::vector<std::string> chaves = [] {
    std::vector<std::string> v;
    v.reserve(kCamposLayoutVX);
    for (int i = 0; i < kRobosVX; ++i)
      for (const NomeCampo& c : kCamposRobo) v.push_back(ChaveIndexada(c, i));
    for (int j = 0; j < kGruposVX; ++j)
      for (const NomeCampo& c : kCamposGrupo) v.push_back(ChaveIndexada(c, j));
    for (const char* c : kCamposJanela) v.emplace_back(c);
    return v;
  }();
  return chaves;
}

const std::unordered_map<std::string_view, int>& LugarDasChaves() {
  static const std::unordered_map<std::string_view, int> lugar = [] {
    std::unordered_map<std::string_view, int> m;
    const std::vector<std::string>& c = Chaves();
    for (int n = 0; n < kCamposLayoutVX; ++n) m.emplace(c[n], n);
    return m;
  }();
  return lugar;
}

// ---- Values: the written form of each field, and its checks.

std::string Existencia(bool v) { return v ? "True" : "False"; }

std::string* TextoDoRobo(RoboLayoutVX& r, int f) {
  switch (f) {
    case 1: return &r.lAtQt;
    case 2: return &r.lNome;
    case 3: return &r.l2N;
    case 4: return &r.rEstudo;
    case 5: return &r.rNome;
    case 6: return &r.rAjusteE;
    case 9: return &r.rAjusteS;
    case 10: return &r.rAjusteT;
    case 11: return &r.rTimer;
    case 12: return &r.rLimiteTimerS;
    case 13: return &r.rPapel;
    case 14: return &r.rQtde;
    case 15: return &r.rSG;
    case 16: return &r.rSGf;
    case 17: return &r.rSL;
    case 18: return &r.rSF;
    case 19: return &r.r16h;
    case 20: return &r.rStatus;
    default: return nullptr;
  }
}

std::string ValorDoRobo(const RoboLayoutVX& r, int f) {
  if (f == 0) return Existencia(r.visivel);
  if (f == 7) return std::to_string(r.rZerar);
  if (f == 8) return std::to_string(r.rIgnoraE);
  return *TextoDoRobo(const_cast<RoboLayoutVX&>(r), f);
}

std::string ValorDoGrupo(const GrupoLayoutVX& g, int f) {
  switch (f) {
    case 0: return Existencia(g.visivel);
    case 1: return g.l2Nome;
    case 2: return g.l2Loss;
    case 3: return g.l2Gain;
    case 4: return g.fLoss;
    default: return g.fGain;
  }
}

std::string ValorDaJanela(const LayoutVX& l, int f) {
  switch (f) {
    case 0: return l.chkEscudo ? "1" : "0";
    case 1: return l.txtEscudo;
    case 2: return l.cboEscudo;
    case 3: return l.chkEscudoM ? "1" : "0";
    case 4: return std::to_string(l.optStats);
    case 5: return l.tagTimerEnt;
    case 6: return std::to_string(l.cboTimerEnt);
    default: return l.txtAjusteTimerEnt;
  }
}

// A value never carries the separator: it would start a new token.
std::string SemSeparador(std::string v) {
  for (size_t p; (p = v.find(kSep)) != std::string::npos;) v.erase(p, kSep.size());
  return v;
}

bool ControleOuSeparador(std::string_view v) {
  for (size_t k = 0; k < v.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(v[k]);
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080..U+00A0 in UTF-8: the C1 controls and the separator itself.
    if (c == 0xC2 && k + 1 < v.size() && static_cast<unsigned char>(v[k + 1]) >= 0x80 &&
        static_cast<unsigned char>(v[k + 1]) <= 0xA0)
      return true;
  }
  return false;
}

bool Inteiro(std::string_view v, long minimo, long maximo, long* saida = nullptr) {
  if (v.empty() || v.size() > 11) return false;
  size_t k = v[0] == '-' ? 1 : 0;
  if (k == v.size()) return false;
  // Written without leading zeros.
  if (v[k] == '0' && v.size() > k + 1) return false;
  long n = 0;
  for (; k < v.size(); ++k) {
    if (v[k] < '0' || v[k] > '9') return false;
    n = n * 10 + (v[k] - '0');
  }
  if (v[0] == '-') n = -n;
  if (n < minimo || n > maximo) return false;
  if (saida) *saida = n;
  return true;
}

std::optional<double> Numero(std::string_view v) {
  const auto n = NumVX(v);
  if (!n || !std::isfinite(*n)) return std::nullopt;
  return n;
}

bool Um(std::string_view v, std::initializer_list<std::string_view> opcoes) {
  for (std::string_view o : opcoes)
    if (v == o) return true;
  return false;
}

constexpr std::string_view kVariantes[] = {"VX 1", "VX 2", "VX 3", "VX 4", "VX X", "VX Light"};

// The code of a variant in a robot's name: its first four characters
// without blanks ("VX Light" gives "VXL").
std::string CodigoVariante(std::string_view variante) { return TrocaVX(EsquerdaVX(variante, 4), " ", ""); }

// A robot's name: the variant's code, "N" or "P", "16A" or "12A", the entry
// adjustment, "F" or "G" and a stop in points ("-" for none). Only these
// characters, so that a name, which becomes part of the robots' log file
// names and order tags, never holds a path or a control character.
bool NomeDeRobo(std::string_view v) {
  if (v.empty()) return true;
  if (v.size() > 40) return false;
  for (char c : v)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == ',' || c == '.')) return false;
  bool variante = false;
  for (std::string_view k : kVariantes) variante = variante || v.starts_with(CodigoVariante(k));
  if (!variante || v.size() < 8 || (v[3] != 'N' && v[3] != 'P')) return false;
  if (v.substr(4, 3) != "16A" && v.substr(4, 3) != "12A") return false;
  return v.find_first_of("FG", 7) != std::string_view::npos;
}

bool TextoLivre(std::string_view v) { return v.size() <= 32; }

// A value the file carries into the set-up must be one the window's own
// field checks take (they refuse it when they have something to say), so
// a file cannot make an order the panel would not. The adjustments are
// checked as on a day whose AjusteMax reaches the edge of the order
// guard's band: a file saved on a day of a higher AjusteMax keeps its
// adjustments, which the engine's pass holds to the day's AjusteMax and
// the panel's checks too when the robot is next edited; nothing outside
// the band gets in.
const std::string& AjusteMaxDaFaixa() {
  static const std::string m = TextoVX(kPontosMaximosVX);
  return m;
}

bool Aceito(const ChecagemCampoVX& c) { return c.mensagem.empty(); }

std::string Faixa() {
  const std::string m = TextoVX(kPontosMaximosVX);
  return "de -" + m + " a +" + m + " pontos";
}

const long kQtdeMaxima = static_cast<long>(kQtdeMaximaVX);

// Why a robot row's value is refused; empty when it is accepted. `linha`
// holds the row's values in writing order (the exit adjustment's
// "Pré-Envio" needs the stop gain, the timer's adjustment the timer).
std::string MotivoRobo(int f, int i, const std::string_view* linha) {
  const std::string_view v = linha[f];
  switch (f) {
    case 0:
      return Um(v, {"True", "False", "0", "1", "-1"}) ? "" : "esperado True ou False";
    case 1: {
      long n = 0;
      if (v.empty() || (Inteiro(v, 1, kRobosVX, &n) && n == i + 1)) return "";
      if ((v[0] == 'W' || v[0] == 'I') && Inteiro(v.substr(1), 1, kQtdeMaxima)) return "";
      return "esperado o número da linha ou W/I e a quantidade";
    }
    case 2:
    case 5:
      return NomeDeRobo(v) ? "" : "nome de robô inválido";
    case 3:
      return v.empty() || v == "-" || (v.size() == 1 && v[0] >= 'A' && v[0] <= 'J') ? ""
                                                                                     : "esperado \"-\" ou uma letra de A a J";
    case 4: {
      if (v.empty()) return "";
      for (std::string_view k : kVariantes)
        if (v == k) return "";
      return "sinal desconhecido";
    }
    case 6:
      return v.empty() || Aceito(ChecaAjusteEntradaVX(v, AjusteMaxDaFaixa(), false))
                 ? ""
                 : "o ajuste de entrada deve ser um múltiplo de 5 " + Faixa();
    case 7:
    case 8:
      return Um(v, {"0", "1"}) ? "" : "esperado 0 ou 1";
    case 9:
      if (v.empty() || Aceito(ChecaAjusteSaidaVX(v, AjusteMaxDaFaixa(), linha[15]))) return "";
      if (v == kPreEnvioJanVX) return "o \"Pré-Envio\" pede um Stop Gain (rSG) em pontos";
      return "o ajuste de saída deve ser um múltiplo de 5 " + Faixa() + " ou \"Pré-Envio\"";
    case 10:
      // Without a timer the panel leaves its adjustment unchecked.
      if (v.empty() || (linha[11].empty() ? TextoLivre(v) : Aceito(ChecaAjusteTimerSaidaVX(v)))) return "";
      return "o ajuste do timer deve ser um múltiplo de 5 de +5 a +" + TextoVX(kPontosMaximosVX) + " pontos";
    case 11:
      return Um(v, {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "30", "60"})
                 ? ""
                 : "timer de saída fora da lista";
    case 12:
      return Aceito(ChecaLimiteTimerVX(v)) ? "" : "o limite do timer deve ser um número";
    case 13: {
      if (v.empty()) return "";
      if (!(v.starts_with("WIN") || v.starts_with("IND")) || v.size() > 12) return "esperado WIN ou IND e a série";
      for (char c : v.substr(3))
        if (!std::isalnum(static_cast<unsigned char>(c))) return "esperado WIN ou IND e a série";
      return "";
    }
    case 14:
      return v.empty() || Inteiro(v, 1, kQtdeMaxima)
                 ? ""
                 : "a quantidade deve ser um número inteiro de 1 a " + std::to_string(kQtdeMaxima);
    case 15:
    case 16:
    case 17:
      return Aceito(ChecaStopVX(v, "Stop"))
                 ? ""
                 : "esperado \"Nenhum\" ou um número inteiro de pontos de 1 a " + TextoVX(kPontosMaximosVX);
    case 18:
      return v.empty() || v == "Nenhum" || (v.size() == 1 && v[0] >= 'A' && v[0] <= 'J')
                 ? ""
                 : "esperado \"Nenhum\" ou uma letra de A a J";
    case 19:
      return Um(v, {"", "Sim", "Não"}) ? "" : "esperado Sim ou Não";
    default:  // 20: kept as it was
      return TextoLivre(v) ? "" : "texto longo demais";
  }
}

bool ValorDoGrupoAceito(std::string_view v) {
  if (v.empty()) return true;
  const auto n = Numero(v);
  return n && *n == std::floor(*n) && std::fabs(*n) <= 1e9;
}

std::string MotivoGrupo(int f, int j, std::string_view v) {
  if (f == 0) return Um(v, {"True", "False", "0", "1", "-1"}) ? "" : "esperado True ou False";
  if (f == 1) return v == std::string(1, static_cast<char>('A' + j)) ? "" : "a letra do grupo não confere";
  return ValorDoGrupoAceito(v) ? "" : "esperado um valor inteiro em R$";
}

std::string MotivoJanela(int f, std::string_view v) {
  switch (f) {
    case 0:
    case 3:
      return Um(v, {"0", "1"}) ? "" : "esperado 0 ou 1";
    case 1:
      // "0" is where the reset and a refused level leave it.
      return v.empty() || v == "0" || Aceito(ChecaEscudoVX(v)) ? "" : "valor do Stop Escudo inválido";
    case 2: {
      for (int p = 10; p <= 95; p += 5)
        if (v == std::to_string(p) + "%") return "";
      return "parcela do escudo fora da lista";
    }
    case 4:
      return Um(v, {"0", "1", "2"}) ? "" : "esperado 0, 1 ou 2";
    case 5:
      return Um(v, {"0", "1"}) ? "" : "esperado 0 ou 1";
    case 6:
      return Inteiro(v, -1, 120) ? "" : "tempo do Timer de Entrada fora da lista";
    default:
      return TextoLivre(v) ? "" : "texto longo demais";
  }
}

bool Verdade(std::string_view v) { return v == "True" || v == "1" || v == "-1"; }

// What a user reads of a value: its start, control characters as "?".
std::string Mostra(std::string_view v) {
  std::string s;
  for (char c : v.substr(0, 40)) s += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  if (v.size() > 40) s += "...";
  return s;
}

std::string Campo(int lugar, std::string_view chave, std::string_view valor) {
  return "campo " + std::to_string(lugar) + " (" + std::string(chave) + Mostra(valor) + ")";
}

// A key of the rows' or groups' forms whose index lies beyond the tables:
// the sixty-first robot or the eleventh group.
std::string AlemDasTabelas(std::string_view chave) {
  const size_t a = chave.find('(');
  const size_t f = chave.find(')');
  if (a == std::string_view::npos || f == std::string_view::npos || f < a) return "";
  const std::string_view nome = chave.substr(0, a);
  long n = 0;
  if (!Inteiro(chave.substr(a + 1, f - a - 1), 0, 1000000000, &n)) return "";
  for (const NomeCampo& c : kCamposRobo)
    if (nome == c.nome && n >= kRobosVX) return "mais de " + std::to_string(kRobosVX) + " robôs";
  for (const NomeCampo& c : kCamposGrupo)
    if (nome == c.nome && n >= kGruposVX) return "mais de " + std::to_string(kGruposVX) + " grupos";
  return "";
}

// A robot that takes part (shown, with a name) must be whole: the engine
// reads its contract from "At.Qt" and from its symbol, its signal from its
// name and its group from "Stop".
std::string MotivoRoboInteiro(const RoboLayoutVX& r) {
  if (!r.visivel || r.lNome.empty()) return "";
  if (r.rNome != r.lNome) return "o nome guardado (rNome) difere do nome mostrado (lNome)";
  if (r.rEstudo.empty() || !r.lNome.starts_with(CodigoVariante(r.rEstudo)))
    return "o sinal (rEstudo) não confere com o nome do robô";
  if (r.rPapel.empty() || r.rQtde.empty()) return "faltam o contrato (rPapel) ou a quantidade (rQtde)";
  if (r.rPapel.starts_with("IND") && std::stol(r.rQtde) % 5 != 0)
    return "a quantidade de IND deve respeitar o lote padrão de 5 contratos";
  if (r.lAtQt != r.rPapel.substr(0, 1) + r.rQtde) return "\"At.Qt\" (lAtQt) não confere com o contrato e a quantidade";
  const std::string grupo = r.rSF.empty() || r.rSF == "Nenhum" ? "-" : r.rSF;
  if (r.l2N != grupo) return "o grupo mostrado (l2N) não confere com o stop financeiro (rSF)";
  return "";
}

// Whether the text is UTF-8 whose every character has its Windows-1252
// byte: the text a file can carry.
bool RepresentavelAnsi(std::string_view t) {
  for (size_t k = 0; k < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[k]);
    if (c < 0x80) {
      ++k;
      continue;
    }
    const int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || k + n > t.size()) return false;
    char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (int m = 1; m < n; ++m) {
      const unsigned char d = static_cast<unsigned char>(t[k + m]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || CodigoAnsi(cp) < 0) return false;
    k += n;
  }
  return true;
}

LeituraLayoutVX Recusa(std::string erro) { return LeituraLayoutVX{std::nullopt, std::move(erro)}; }

}  // namespace arquivo_vxl

int IndiceTimerEntVX(std::string_view item) {
  using namespace arquivo_vxl;
  if (item == "Nenhum") return 0;
  long n = 0;
  if (item.ends_with(" Min") && Inteiro(item.substr(0, item.size() - 4), 1, 120, &n)) return static_cast<int>(n);
  return -1;
}

std::string ItemTimerEntVX(int indice) {
  if (indice == 0) return "Nenhum";
  if (indice >= 1 && indice <= 120) return std::to_string(indice) + " Min";
  return "";
}

LayoutVX LayoutDoEstadoVX(const EstadoGerenciadorVX& e) {
  LayoutVX l;
  for (int i = 0; i < kRobosVX; ++i) {
    const LinhaRoboVX& r = e.robos[i];
    RoboLayoutVX& x = l.robos[i];
    x.visivel = r.emUso;
    x.lAtQt = r.lAtQt;
    x.lNome = r.lNome;
    x.l2N = r.l2N;
    x.rEstudo = r.rEstudo;
    x.rNome = r.rNome;
    x.rAjusteE = r.rAjusteE;
    x.rZerar = r.rZerar;
    x.rIgnoraE = r.rIgnoraE;
    x.rAjusteS = r.rAjusteS;
    x.rAjusteT = r.rAjusteT;
    x.rTimer = r.rTimer;
    x.rLimiteTimerS = r.rLimiteTimerS;
    x.rPapel = r.rPapel;
    x.rQtde = r.rQtde;
    x.rSG = r.rSG;
    x.rSGf = r.rSGf;
    x.rSL = r.rSL;
    x.rSF = r.rSF;
    x.r16h = r.r16h;
    x.rStatus = r.rStatus;
  }
  for (int j = 0; j < kGruposVX; ++j) {
    const GrupoStopVX& g = e.grupos[j];
    GrupoLayoutVX& x = l.grupos[j];
    x.visivel = g.configurado;
    // The letters are fixed to the groups.
    x.l2Nome = std::string(1, static_cast<char>('A' + j));
    x.l2Loss = g.l2Loss;
    x.l2Gain = g.l2Gain;
    x.fLoss = g.fLoss;
    x.fGain = g.fGain;
  }
  l.chkEscudo = e.chkEscudo;
  l.txtEscudo = e.txtEscudo;
  l.cboEscudo = e.cboEscudo;
  l.chkEscudoM = e.chkEscudoM;
  l.optStats = e.optStats;
  l.tagTimerEnt = e.tagTimerEnt == "1" ? "1" : "0";
  l.cboTimerEnt = IndiceTimerEntVX(e.cboTimerEnt);
  l.txtAjusteTimerEnt = e.txtAjusteTimerEnt;
  return l;
}

std::string TextoLayoutVX(const LayoutVX& l) {
  using namespace arquivo_vxl;
  const std::vector<std::string>& chaves = Chaves();
  std::string t(kSep);
  t.reserve(48 * 1024);
  int n = 0;
  auto token = [&](std::string valor) {
    t += chaves[n++];
    t += SemSeparador(std::move(valor));
    t += kSep;
  };
  for (const RoboLayoutVX& r : l.robos)
    for (int f = 0; f < kCamposRoboLayoutVX; ++f) token(ValorDoRobo(r, f));
  for (const GrupoLayoutVX& g : l.grupos)
    for (int f = 0; f < kCamposGrupoLayoutVX; ++f) token(ValorDoGrupo(g, f));
  for (int f = 0; f < kCamposJanelaLayoutVX; ++f) token(ValorDaJanela(l, f));
  return t;
}

std::string ArquivoLayoutVX(const LayoutVX& l) { return CodificaBase64(TextoLayoutVX(l)); }

LeituraLayoutVX LeTextoLayoutVX(std::string_view texto) {
  using namespace arquivo_vxl;
  if (!texto.starts_with(kSep)) return Recusa("o conteúdo não é um layout Varelux (não começa pelo separador)");
  if (!texto.ends_with(kSep) || texto.size() < 2 * kSep.size())
    return Recusa("o layout está truncado (o último campo não termina com o separador)");
  // Each token's value by its key's place, with the token's place in the
  // file for the messages.
  std::vector<std::string_view> valores(kCamposLayoutVX);
  std::vector<int> lugares(kCamposLayoutVX, 0);
  const auto& lugarDaChave = LugarDasChaves();
  const bool representavel = RepresentavelAnsi(texto);
  size_t p = kSep.size();
  int lugar = 0;
  while (p < texto.size()) {
    const size_t fim = texto.find(kSep, p);  // always found: the text ends with the separator
    const std::string_view token = texto.substr(p, fim - p);
    p = fim + kSep.size();
    ++lugar;
    const size_t igual = token.find('=');
    if (igual == std::string_view::npos)
      return Recusa("campo " + std::to_string(lugar) + " (" + Mostra(token) + ") sem \"=\"");
    const std::string_view chave = token.substr(0, igual + 1), valor = token.substr(igual + 1);
    if (ControleOuSeparador(token))
      return Recusa(Campo(lugar, chave, valor) + ": caractere de controle");
    // The file holds Windows-1252 bytes: a text it cannot carry is no
    // text the program wrote.
    if (!representavel && !RepresentavelAnsi(token))
      return Recusa(Campo(lugar, chave, valor) + ": caractere fora da página de código do arquivo");
    const auto achada = lugarDaChave.find(chave);
    if (achada == lugarDaChave.end()) {
      const std::string alem = AlemDasTabelas(chave);
      return Recusa(Campo(lugar, chave, valor) + ": " + (alem.empty() ? "chave desconhecida" : alem));
    }
    if (lugares[achada->second]) return Recusa(Campo(lugar, chave, valor) + ": campo repetido");
    lugares[achada->second] = lugar;
    valores[achada->second] = valor;
  }
  const std::vector<std::string>& chaves = Chaves();
  for (int n = 0; n < kCamposLayoutVX; ++n)
    if (!lugares[n])
      return Recusa("falta o campo " + chaves[n] + " (o layout tem " + std::to_string(lugar) + " de " +
                    std::to_string(kCamposLayoutVX) + " campos)");

  LayoutVX l;
  for (int n = 0; n < kCamposLayoutVX; ++n) {
    const std::string_view v = valores[n];
    std::string motivo;
    if (n < kInicioGrupos) {
      const int i = n / kCamposRoboLayoutVX, f = n % kCamposRoboLayoutVX;
      motivo = MotivoRobo(f, i, &valores[n - f]);
      RoboLayoutVX& r = l.robos[i];
      if (f == 0) r.visivel = Verdade(v);
      else if (f == 7) r.rZerar = v == "1";
      else if (f == 8) r.rIgnoraE = v == "1";
      else *TextoDoRobo(r, f) = v;
    } else if (n < kInicioJanela) {
      const int j = (n - kInicioGrupos) / kCamposGrupoLayoutVX, f = (n - kInicioGrupos) % kCamposGrupoLayoutVX;
      motivo = MotivoGrupo(f, j, v);
      GrupoLayoutVX& g = l.grupos[j];
      std::string* alvo[] = {nullptr, &g.l2Nome, &g.l2Loss, &g.l2Gain, &g.fLoss, &g.fGain};
      if (f == 0) g.visivel = Verdade(v);
      else *alvo[f] = v;
    } else {
      const int f = n - kInicioJanela;
      motivo = MotivoJanela(f, v);
      if (motivo.empty()) switch (f) {
          case 0: l.chkEscudo = v == "1"; break;
          case 1: l.txtEscudo = v; break;
          case 2: l.cboEscudo = v; break;
          case 3: l.chkEscudoM = v == "1"; break;
          case 4: l.optStats = v[0] - '0'; break;
          case 5: l.tagTimerEnt = v; break;
          case 6: l.cboTimerEnt = std::stoi(std::string(v)); break;
          default: l.txtAjusteTimerEnt = v;
        }
    }
    if (!motivo.empty()) return Recusa(Campo(lugares[n], chaves[n], v) + ": " + motivo);
  }
  for (int i = 0; i < kRobosVX; ++i)
    if (const std::string motivo = MotivoRoboInteiro(l.robos[i]); !motivo.empty())
      return Recusa("robô da linha " + std::to_string(i + 1) + ": " + motivo);
  // An armed entry timer forces entries with its adjustment.
  if (l.tagTimerEnt == "1" && l.cboTimerEnt > 0 && !Aceito(ChecaAjusteTimerEntradaVX(l.txtAjusteTimerEnt)))
    return Recusa(Campo(lugares[kCamposLayoutVX - 1], chaves[kCamposLayoutVX - 1], l.txtAjusteTimerEnt) +
                  ": o Timer de Entrada ligado pede um ajuste múltiplo de 5 de +5 a +" + TextoVX(kPontosMaximosVX) +
                  " pontos");
  return LeituraLayoutVX{std::move(l), {}};
}

LeituraLayoutVX LeArquivoLayoutVX(std::string_view bytes) {
  using namespace arquivo_vxl;
  if (bytes.size() > kTamanhoMaximoArquivoLayoutVX) return Recusa("o arquivo é grande demais para um layout Varelux");
  // The Base64 is checked whole first: the decoder stops quietly at a bad
  // group, which would pass a damaged file for a shorter one.
  // What each byte is in a Base64 file: 1 a symbol of the alphabet, 2 the
  // padding, 3 a blank the decoder skips, 4 a line feed; 0 nothing it takes.
  static const std::array<unsigned char, 256> kTipo = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = t[c + 32] = 1;
    for (int c = '0'; c <= '9'; ++c) t[c] = 1;
    t['+'] = t['/'] = 1;
    t['='] = 2;
    t['\r'] = t[' '] = t['\t'] = 3;
    t['\n'] = 4;
    return t;
  }();
  size_t simbolos = 0, iguais = 0, linha = 1, inicioLinha = 0;
  for (size_t k = 0; k < bytes.size(); ++k) {
    const unsigned char tipo = kTipo[static_cast<unsigned char>(bytes[k])];
    if (tipo == 1 && iguais == 0) {
      ++simbolos;
      continue;
    }
    if (tipo == 3) continue;
    if (tipo == 4) {
      ++linha;
      inicioLinha = k + 1;
      continue;
    }
    if (tipo == 2 && iguais < 2 && simbolos % 4 >= 2) {
      ++simbolos;
      ++iguais;
      continue;
    }
    return Recusa("o arquivo não está em Base64 (linha " + std::to_string(linha) + ", coluna " +
                  std::to_string(k - inicioLinha + 1) + ")");
  }
  if (simbolos == 0) return Recusa("o arquivo está vazio");
  if (simbolos % 4 != 0) return Recusa("o arquivo está truncado (Base64 incompleto)");
  return LeTextoLayoutVX(DecodificaBase64(bytes));
}

LeituraLayoutVX AbreArquivoLayoutVX(const std::string& caminho, EstadoGerenciadorVX& e, ConfigRobosVX& config,
                                    std::string_view dataHoje) {
  using namespace arquivo_vxl;
  const std::optional<std::string> bytes = LeArquivoBytes(caminho, kTamanhoMaximoArquivoLayoutVX);
  if (!bytes) {
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    return Recusa(!erro && tamanho > kTamanhoMaximoArquivoLayoutVX ? "o arquivo é grande demais para um layout Varelux"
                                                                   : "o arquivo não pôde ser lido");
  }
  LeituraLayoutVX lido = LeArquivoLayoutVX(*bytes);
  if (!lido.layout) return lido;
  AplicaLayoutVX(e, *lido.layout);
  // A robot of today's set-up that entered before follows that entry.
  RecuperaDiaRobosVX(e, config, dataHoje);
  return lido;
}

void ZeraLayoutVX(EstadoGerenciadorVX& e) {
  for (LinhaRoboVX& r : e.robos) {
    r.emUso = false;
    r.lNome.clear();
    r.l2N.clear();
    r.lStatus = "OFF";
    r.lCyborg = "...";
    r.lFinanc = "R$ -";
    r.corFinanc = kBrancoVX;
    r.nomeOpaco = false;
    r.nomeFundo = kPretoVX;
    r.nomeTexto = kBrancoVX;
    for (std::string* t : {&r.rEstudo, &r.rNome, &r.rAjusteE, &r.rAjusteS, &r.rLimiteTimerS, &r.rAjusteT, &r.rTimer,
                           &r.rPapel, &r.rQtde, &r.rSG, &r.rSGf, &r.rSL, &r.rSF, &r.r16h, &r.rStatus})
      t->clear();
    r.rZerar = r.rIgnoraE = 0;
    // The robots' orders of the day as the engine followed them.
    r.venda = DetalheOrdemVX{};
    r.compra = DetalheOrdemVX{};
    r.HoraEntrada = 0;
    r.HoraExecEntrada.clear();
    r.vendaAceitaAntes = false;
    r.PrecoSaida.clear();
  }
  for (GrupoStopVX& g : e.grupos) {
    g.configurado = false;
    g.l2Nro = g.l2Loss = g.l2Gain = "0";
    g.l2Cyborg = "...";
    g.l2Financ = "R$ -";
    g.corFinanc = kBrancoVX;
    g.fLoss = g.fGain = "0";
  }
  e.chkEscudo = false;
  e.escudoVisivel = false;
  e.cboEscudo = "10%";
  e.txtEscudo = "0";
  e.chkEscudoM = false;
  e.optStats = 0;
  e.win.lblContrato = "WIN";
  e.ind.lblContrato = "IND";
  for (ContratoVX* c : {&e.win, &e.ind}) {
    c->Qtde = c->Vend = c->Robos = c->lQtde = "0";
    c->Cyborg = "...";
    c->Financ = "R$ -";
    c->corFinanc = kBrancoVX;
  }
  for (int k = 1; k <= kVariantesVX; ++k) {
    VarianteVX& v = e.variantes[k];
    v.lvxQt = v.lvxVend = v.lvxRobos = "0";
    v.lvxFinanc = "R$ -";
    v.corFinanc = kBrancoVX;
    v.lvxCyborg = "...";
  }
  // The global result's gauge back to its middle.
  e.linePrecoX = e.lineRedX2 = e.lineGreenX1 = 1920;
  e.lblFinGlobal = "R$ -";
  e.corFinGlobal = kBrancoVX;
  // The window writes "Min R$" and "Max R$" beside these two figures, as
  // the daily reset leaves them.
  e.lblMinRS = e.lblMaxRS = "0";
  e.picPosFundo = CorVX{64, 64, 64};
  e.picPosLargura = 0;
  e.lblPos = "0 %";
  e.lblEscudo = "0";
  e.EscudoMercado = 0;
  e.DiaSinal.clear();
}

void AplicaLayoutVX(EstadoGerenciadorVX& e, const LayoutVX& l) {
  ZeraLayoutVX(e);
  for (int i = 0; i < kRobosVX; ++i) {
    const RoboLayoutVX& x = l.robos[i];
    LinhaRoboVX& r = e.robos[i];
    r.emUso = x.visivel;
    r.lAtQt = x.lAtQt;
    r.lNome = x.lNome;
    r.l2N = x.l2N;
    CoresNomeVX(r);
    r.lStatus = "OFF";
    r.rEstudo = x.rEstudo;
    r.rNome = x.rNome;
    r.rAjusteE = x.rAjusteE;
    r.rAjusteS = x.rAjusteS;
    r.rAjusteT = x.rAjusteT;
    r.rTimer = x.rTimer;
    r.rLimiteTimerS = x.rLimiteTimerS;
    // The contract series is the one in force when the robot trades, not
    // the one of the day the file was saved.
    r.rPapel = EsquerdaVX(x.rPapel, 3);
    r.rQtde = x.rQtde;
    r.rSG = x.rSG;
    r.rSGf = x.rSGf;
    r.rSL = x.rSL;
    r.rSF = x.rSF;
    r.r16h = x.r16h;
    r.rStatus = x.rStatus;
    r.rZerar = x.rZerar;
    r.rIgnoraE = x.rIgnoraE;
  }
  for (int j = 0; j < kGruposVX; ++j) {
    const GrupoLayoutVX& x = l.grupos[j];
    GrupoStopVX& g = e.grupos[j];
    g.configurado = x.visivel;
    g.l2Nome = x.l2Nome;
    g.l2Loss = x.l2Loss;
    g.l2Gain = x.l2Gain;
    g.fLoss = x.fLoss;
    g.fGain = x.fGain;
  }
  e.cboEscudo = l.cboEscudo;
  e.txtEscudo = l.txtEscudo;
  e.chkEscudoM = l.chkEscudoM;
  e.chkEscudo = l.chkEscudo;
  e.tagTimerEnt = l.tagTimerEnt;
  e.cboTimerEnt = ItemTimerEntVX(l.cboTimerEnt);
  e.txtAjusteTimerEnt = l.txtAjusteTimerEnt;
  e.optStats = l.optStats;
  RecontaResumosVX(e);
}

}  // namespace qv
