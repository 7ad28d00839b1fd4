#include "app/texto_sessao.h"

#include "common/chaves_config.h"
#include "common/entrega_sessao.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"
#include "platform/textos.h"

#include <array>
#include <cstddef>

namespace qv {
namespace {

constexpr std::string_view kSeparador = "=;=";

std::string Flag(bool b) { return b ? "True" : "False"; }

// A flag reads as the forms run time converted text: "True"/"False" in any
// case, or a number (non-zero is true). Anything else is false.
bool LeFlag(std::string_view v) {
  if (IguaisSemCaixa(v, "True")) return true;
  if (auto n = LeNumero(v)) return *n != 0;
  return false;
}

int LeInteiroOuZero(std::string_view v) {
  auto n = LeInteiro(v);
  if (!n || *n < INT32_MIN || *n > INT32_MAX) return 0;
  return static_cast<int>(*n);
}

struct ItemSessao {
  std::string_view chave;  // without the leading blank, with the "="
  std::string (*le)(const Sessao&);
  void (*grava)(Sessao&, const std::string&);  // null: carried, never taken over
};

#define QV_TEXTO(k, campo) \
  {k, [](const Sessao& s) { return std::string(s.campo); }, [](Sessao& s, const std::string& v) { s.campo = v; }}
#define QV_FLAG(k, campo) \
  {k, [](const Sessao& s) { return Flag(s.campo); }, [](Sessao& s, const std::string& v) { s.campo = LeFlag(v); }}
#define QV_FIXO(k, valor) {k, [](const Sessao&) { return std::string(valor); }, nullptr}

// The hand-over order. Items marked fixed are values no code of this system
// sets; they are written so a reader finds every key it asks for.
const ItemSessao kItens[] = {
    QV_TEXTO("TempI=", TempI),
    QV_TEXTO("ERRORUE=", ERRORUE),
    QV_TEXTO("ERRORNC=", ERRORNC),
    QV_TEXTO("Log_Codigo=", Log_Codigo),
    QV_TEXTO("Log_Google=", Log_Google),
    QV_TEXTO("Log_Quindaro=", Log_Quindaro),
    QV_FLAG("SoMLP=", SoMLP),
    QV_TEXTO("Log_CPF=", Log_CPF),
    QV_TEXTO("Log_Endereco=", Log_Endereco),
    QV_TEXTO("Log_CEP=", Log_CEP),
    QV_TEXTO("Log_Cidade=", Log_Cidade),
    QV_TEXTO("Log_Telefone=", Log_Telefone),
    QV_TEXTO("Log_Email=", Log_Email),
    QV_TEXTO("Log_Data=", Log_Data),
    QV_TEXTO("Log_UltAc=", Log_UltAc),
    QV_TEXTO("Log_Acessos=", Log_Acessos),
    QV_TEXTO("Log_Inicio=", Log_Inicio),
    QV_TEXTO("Log_SQL=", Log_SQL),
    QV_TEXTO("Log_Host3=", Log_Host3),
    QV_TEXTO("Log_TDat=", Log_TDat),
    QV_TEXTO("Log_Rota=", Log_Rota),
    QV_TEXTO("Log_RotaHTTP=", Log_RotaHTTP),
    QV_TEXTO("Log_IP=", Log_IP),
    QV_TEXTO("Log_HVerao=", Log_HVerao),
    QV_TEXTO("Fone=", Fone),
    QV_TEXTO("TAgt=", TAgt),
    QV_TEXTO("TZQBook=", TZQBook),
    QV_TEXTO("TEstPers=", TEstPers),
    QV_TEXTO("TSolvane=", TSolvane),
    QV_TEXTO("tDDE=", tDDE),
    QV_TEXTO("tRZQ=", tRZQ),
    QV_TEXTO("tZQfeeder=", tZQfeeder),
    QV_TEXTO("TZQ=", TZQ),
    QV_TEXTO("InternetRuim=", InternetRuim),
    QV_TEXTO("version=", VersaoServidor),
    {"Rodape=", [](const Sessao& s) { return s.MsgServidor; }, nullptr},
    QV_FLAG("NewCot=", NewCot),
    QV_TEXTO("Selic=", Selic),
    QV_TEXTO("Dolar=", DolarServidor),
    QV_TEXTO("Grafic=", ModoTeste),
    {"Internet=", [](const Sessao& s) { return std::to_string(s.ModoInternet[0]); },
     [](Sessao& s, const std::string& v) { s.ModoInternet[0] = LeInteiroOuZero(v); }},
    QV_TEXTO("SiteQM=", SiteQM),
    QV_TEXTO("SiteQM2=", SiteQM2),
    QV_FLAG("URLCot=", URLCot[0]),
    QV_FIXO("Pau=", "0"),
    QV_FIXO("NPau=", "False"),
    QV_TEXTO("DDE=", PlanilhaDDE),
    QV_TEXTO("Nome=", NomeUsuario),
    QV_TEXTO("Stats=", StatsErro),
    QV_FLAG("SCCAI=", AvisouSemConexao),
    QV_TEXTO("CAtivos=", CAtivos),
    QV_FIXO("Extol=", "False"),
    QV_TEXTO("ProxyName=", ProxyName),
    QV_TEXTO("ProxyPort=", ProxyPort),
    QV_TEXTO("Proxy=", Proxy),
    QV_TEXTO("Dados=", EstadoDados),
    QV_TEXTO("Data_Tag=", Data_Tag),
    {"LastAplic=", [](const Sessao& s) { return TextoNumero(s.LastAplic); },
     [](Sessao& s, const std::string& v) { s.LastAplic = LeNumero(v).value_or(0); }},
    QV_TEXTO("SiteBorvel=", SiteServico),
    QV_FLAG("UmOito=", UmOito),
    QV_FLAG("Vincula=", Vincula),
    QV_FIXO("BFull=", "False"),
    QV_TEXTO("AutoAc=", AutoAc),
    QV_FLAG("Descon=", Descon[0]),
    QV_FIXO("EscLog=", "False"),
    QV_TEXTO("Satad_Arq=", Satad_Arq),
    QV_TEXTO("Cotad_Arq=", Cotad_Arq),
    QV_TEXTO("SQL_Arq=", SQL_Arq),
    QV_FIXO("DataLibera=", ""),
    QV_FIXO("MandLog=", "False"),
    QV_TEXTO("RankTag=", RankTag),
    QV_TEXTO("RankTag2=", RankTag2),
    QV_FLAG("UsaProc=", UsaProc),
    // The six session fields, which once travelled on the command line.
    QV_TEXTO("TokenSessao=", TokenSessao),
    QV_TEXTO("HashLogin=", HashLogin),
    QV_TEXTO("HostServidor=", HostServidor),
    QV_TEXTO("PortaServidor=", PortaServidor),
    QV_TEXTO("RotaServidor=", RotaServidor),
    QV_TEXTO("ExtraServidor=", ExtraServidor),
    // The published analyses and the right to publish.
    QV_TEXTO("Log_Analises=", Log_Analises),
    QV_TEXTO("Log_AnaliseGraf=", Log_AnaliseGraf),
};

#undef QV_TEXTO
#undef QV_FLAG
#undef QV_FIXO

std::string CodificaValor(std::string_view v) {
  std::string r;
  r.reserve(v.size());
  for (char c : v) {
    switch (c) {
      case '%': r += "%25"; break;
      case '=': r += "%3D"; break;
      case ' ': r += "%20"; break;
      default: r += c;
    }
  }
  return r;
}

std::string DecodificaValor(std::string_view v) {
  std::string r;
  r.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size()) {
      std::string_view h = v.substr(i + 1, 2);
      if (IguaisSemCaixa(h, "25")) { r += '%'; i += 2; continue; }
      if (IguaisSemCaixa(h, "3D")) { r += '='; i += 2; continue; }
      if (IguaisSemCaixa(h, "20")) { r += ' '; i += 2; continue; }
    }
    r += v[i];
  }
  return r;
}

// The key in its stored form: no leading blanks, one closing "=".
std::string NormalizaChave(std::string_view chave) {
  while (!chave.empty() && chave.front() == ' ') chave.remove_prefix(1);
  std::string k(chave);
  if (k.empty() || k.back() != '=') k += '=';
  return k;
}

}  // namespace

std::string MontaTextoSessao(const Sessao& sessao) {
  std::string texto;
  for (const ItemSessao& item : kItens) {
    texto += ' ';
    texto += item.chave;
    texto += CodificaValor(item.le(sessao));
    texto += kSeparador;
  }
  return texto;
}

std::string LeItemJN(std::string_view texto, std::string_view chave) {
  const std::string k = NormalizaChave(chave);
  if (k.size() < 2) return {};
  const std::string procurado = " " + k;
  size_t p = 0;
  while ((p = texto.find(procurado, p)) != std::string_view::npos) {
    // An item starts the text or follows a separator; anywhere else the
    // match is inside a value (which encoding already rules out).
    if (p == 0 || (p >= kSeparador.size() && texto.substr(p - kSeparador.size(), kSeparador.size()) == kSeparador)) {
      size_t inicio = p + procurado.size();
      size_t fim = texto.find(kSeparador, inicio);
      return DecodificaValor(texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
    }
    ++p;
  }
  return {};
}

void AplicaTextoSessao(std::string_view texto, Sessao& sessao) {
  for (const ItemSessao& item : kItens)
    if (item.grava) item.grava(sessao, LeItemJN(texto, item.chave));
}

std::string GravaMontaJN(const std::optional<RetanguloTwips>& retangulo, int n) {
  const std::string chave = GravaEntrega(MontaTextoSessao(SessaoAtual()));
  if (n > 0 && retangulo) GravaRetanguloJanela(n, *retangulo);
  return chave;
}

void GravaRetanguloJanela(int n, const RetanguloTwips& r) {
  GravaConfig(kAplicacao, kSecaoJNJanela, std::to_string(n), TextoRetangulo(r));
}

std::optional<RetanguloTwips> LeRetanguloJanela(int n) {
  return LeTextoRetangulo(LeConfig(kAplicacao, kSecaoJNJanela, std::to_string(n)));
}

std::string ArgumentoJanela(int n, std::string_view chaveAbertura) {
  return std::to_string(n) + "," + std::string(chaveAbertura);
}

}  // namespace qv
