#include "app/teste_conectividade.h"

#include "common/enderecos.h"
#include "common/sessao.h"
#include "data/pega_url.h"

namespace qv {
namespace {

constexpr const char* kCrLf = "\r\n";

}  // namespace

TesteConectividade::TesteConectividade(SaidaTesteConectividade& saida, const ServicosBusca& busca)
    : saida_(saida), busca_(busca) {}

std::string TesteConectividade::Endereco(int k) {
  return SitePrincipal() + "/teste.asp?T=T-Teste" + std::to_string(k);
}

void TesteConectividade::Acrescenta(const std::string& parte) {
  texto_ += parte;
  saida_.Texto(texto_);
}

void TesteConectividade::Resultado(bool ok) { Acrescenta(std::string(ok ? "OK" : "Falhou") + kCrLf); }

void TesteConectividade::FazTeste() {
  ++geracao_;
  texto_.clear();
  Acrescenta(std::string("Testando Porta 80:") + kCrLf);
  etapa_ = "T0";
  rodando_ = true;
  saida_.Mostra();
}

bool TesteConectividade::Executa(int k) {
  const unsigned geracao = geracao_;
  const std::string url = Endereco(k);
  std::string resposta;
  bool comProxy = false;
  try {
    switch (k) {
      case 1:
        if (LeProxyIE()) {
          inet_.Proxy = SessaoAtual().Proxy;
          inet_.AccessType = ControleInet::kProxyNomeado;
        } else {
          inet_.AccessType = ControleInet::kPadrao;
        }
        comProxy = inet_.AccessType == ControleInet::kProxyNomeado;
        resposta = inet_.OpenURL(url);
        break;
      case 2:
        inet_.AccessType = ControleInet::kPadrao;
        resposta = inet_.OpenURL(url);
        break;
      case 3:
        if (LeProxyIE()) inet_.Proxy = SessaoAtual().Proxy;
        inet_.AccessType = ControleInet::kPadrao;
        resposta = inet_.OpenURL(url);
        break;
      default:
        resposta = PegaURL(busca_, url, "1", false);
        break;
    }
  } catch (...) {
    resposta.clear();
  }
  if (geracao != geracao_) return false;
  const bool ok = Passou(resposta);
  Resultado(ok);
  if (!ok && comProxy) {
    // Through a named proxy that failed, the request routine gets one more try.
    Acrescenta("Teste 1b... ");
    std::string retentativa;
    try {
      retentativa = PegaURL(busca_, url, "1", false);
    } catch (...) {
      retentativa.clear();
    }
    if (geracao != geracao_) return false;
    Resultado(Passou(retentativa));
  }
  return true;
}

void TesteConectividade::Passo() {
  if (!rodando_ || ocupado_) return;
  ocupado_ = true;
  struct Libera {
    bool& b;
    ~Libera() { b = false; }
  } libera{ocupado_};

  static const char* const kEtapas[] = {"T0", "T1", "T1B", "T2", "T2B", "T3", "T3B",
                                        "T4", "T4B", "T5", "T5B", "T6"};
  int indice = -1;
  for (int i = 0; i < 12; ++i)
    if (etapa_ == kEtapas[i]) indice = i;
  if (indice < 0) {
    rodando_ = false;
    Acrescenta(std::string(kCrLf) + "Fim");
    return;
  }
  // Even indices announce test (indice / 2 + 1); odd ones run test (indice + 1) / 2.
  if (indice % 2 == 0) {
    etapa_ = kEtapas[indice + 1];
    Acrescenta("Teste " + std::to_string(indice / 2 + 1) + " ... ");
    return;
  }
  const int k = (indice + 1) / 2;
  if (k < 6) {
    etapa_ = kEtapas[indice + 1];
    Executa(k);
    return;
  }
  if (!Executa(6)) return;
  if (texto_.find("Porta 443") == std::string::npos) {
    Acrescenta(std::string(kCrLf) + "Testando Porta 443:" + kCrLf);
    etapa_ = "T0";
  } else {
    rodando_ = false;
    Acrescenta(std::string(kCrLf) + "Fim");
  }
}

}  // namespace qv
