#include "servidor_web/comunidade_envia.h"

#include <optional>

namespace qv::teste {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value as the page's query decoding gives it; nothing when a "%" is
// not followed by two hexadecimal digits.
std::optional<std::string> Decodifica(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%') {
      if (i + 2 >= v.size()) return std::nullopt;
      const int a = Hex(v[i + 1]), b = Hex(v[i + 2]);
      if (a < 0 || b < 0) return std::nullopt;
      r.push_back(static_cast<char>(a * 16 + b));
      i += 2;
    } else if (v[i] == '+') {
      r.push_back(' ');
    } else {
      r.push_back(v[i]);
    }
  }
  return r;
}

bool Base64(const std::string& t) {
  bool algum = false;
  for (char c : t) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '+' || c == '/' || c == '=';
    if (!letra && c != '\r' && c != '\n') return false;
    algum = algum || letra;
  }
  return algum;
}

RespostaRoteiro Texto(const std::string& corpo) {
  RespostaRoteiro r;
  r.corpo = corpo;
  return r;
}

}  // namespace

void ComunidadeEnvia::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/comunidade/envia.asp", [this](const RequisicaoRecebida& r) { return Responde(r); });
}

RespostaRoteiro ComunidadeEnvia::Responde(const RequisicaoRecebida& r) {
  auto recusa = [this](const std::string& motivo) {
    std::lock_guard<std::mutex> trava(mutex_);
    ultimaRecusa_ = motivo;
    return Texto("0");
  };
  if (r.metodo != "GET") return recusa("método " + r.metodo);
  // Every value encoded: the raw query holds only letters, digits and the
  // query's own "=", "&" and "%" escapes.
  for (char c : r.consulta) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '=' ||
                    c == '&' || c == '%';
    if (!ok) return recusa(std::string("caractere sem codificação: ") + c);
  }
  std::vector<std::string> valores;
  const char* nomes = "ABCDEF";
  size_t i = 0;
  for (int k = 0; k < 6; ++k) {
    const std::string prefixo = std::string(1, nomes[k]) + "=";
    if (r.consulta.compare(i, prefixo.size(), prefixo) != 0) return recusa("falta " + prefixo);
    i += prefixo.size();
    size_t fim = r.consulta.find('&', i);
    if (fim == std::string::npos) fim = r.consulta.size();
    const auto v = Decodifica(r.consulta.substr(i, fim - i));
    if (!v) return recusa("escape inválido em " + prefixo);
    valores.push_back(*v);
    i = fim + 1;
  }
  if (i < r.consulta.size()) return recusa("valores a mais");
  EnvioEstudo e{valores[0], valores[1], valores[2], valores[3], valores[4], valores[5]};
  if (e.codigo.empty() || e.cpf.empty()) return recusa("sem usuário");
  if (e.nome.empty()) return recusa("sem nome");
  if (!Base64(e.arquivo)) return recusa("arquivo não é Base64");
  if (e.anonimo != "True" && e.anonimo != "False") return recusa("F inválido");
  std::lock_guard<std::mutex> trava(mutex_);
  const std::string chave = e.codigo + "\n" + e.cpf + "\n" + e.nome;
  const bool novo = guardados_.find(chave) == guardados_.end();
  guardados_[chave] = e;
  aceitos_.push_back(e);
  return Texto(novo ? "1" : "2");
}

std::vector<EnvioEstudo> ComunidadeEnvia::Aceitos() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return aceitos_;
}

std::string ComunidadeEnvia::UltimaRecusa() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return ultimaRecusa_;
}

}  // namespace qv::teste
