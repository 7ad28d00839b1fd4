#include "servidor_web/login_servico.h"

#include "common/md5.h"

#include <cstdint>

namespace qv::teste {
namespace {

int Valor64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Standard Base64, line breaks skipped, stopping at "=".
std::string De64(const std::string& t) {
  std::string r;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : t) {
    if (c == '=') break;
    const int v = Valor64(c);
    if (v < 0) continue;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      r.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  return r;
}

std::string SemZeros(const std::string& t) {
  const size_t p = t.find_first_not_of('0');
  return p == std::string::npos ? std::string() : t.substr(p);
}

std::string Digest(const std::string& senha) {
  return senha.rfind("md5:", 0) == 0 ? senha.substr(4) : CalculaMD5(senha);
}

RespostaRoteiro Texto(const std::string& corpo) {
  RespostaRoteiro r;
  r.corpo = corpo;
  return r;
}

}  // namespace

std::string ValorDaConsulta(const std::string& consulta, const std::string& nome) {
  size_t inicio = 0;
  while (inicio <= consulta.size()) {
    size_t fim = consulta.find('&', inicio);
    if (fim == std::string::npos) fim = consulta.size();
    const std::string par = consulta.substr(inicio, fim - inicio);
    if (par.rfind(nome + "=", 0) == 0) return par.substr(nome.size() + 1);
    inicio = fim + 1;
  }
  return {};
}

void LoginServico::Conta(const std::string& cpf, ContaLogin conta) {
  std::lock_guard<std::mutex> trava(mutex_);
  contas_[cpf] = std::move(conta);
}

void LoginServico::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/login/auti.asp", [this](const RequisicaoRecebida& r) { return Responde(r); });
  servidor.RespondeCom("/login/senha2.asp", [this](const RequisicaoRecebida& r) { return RespondeSenha(r); });
}

RespostaRoteiro LoginServico::Responde(const RequisicaoRecebida& r) {
  LoginRecebido l;
  l.mlp = r.consulta.rfind("nnn=n&", 0) == 0;
  l.cpf = ValorDaConsulta(r.consulta, "c");
  const std::string carga = De64(ValorDaConsulta(r.consulta, "a"));
  std::string resposta = "Erro";
  if (carga.size() >= 36) {
    l.marca = carga.back();
    l.digest = carga.substr(carga.size() - 33, 32);
    l.login = carga.substr(0, carga.find(l.marca));
    std::lock_guard<std::mutex> trava(mutex_);
    auto conta = contas_.find(SemZeros(l.login));
    if (conta == contas_.end()) {
      resposta = l.marca == '$' ? "CPF invalido" : "Acesso invalido";
    } else if (l.marca == '$') {
      resposta = conta->second.devolveSenha ? "0#" + conta->first + "#" + conta->second.senha : "0";
    } else if (l.marca == '#' && l.digest == Digest(conta->second.senha)) {
      resposta = conta->second.trocaSenha ? "1" : token + "#" + host + "_" + rota + "#" + porta + "#" + extra;
    } else if (l.marca == '@' && conta->second.trocaSenha) {
      // The new password is known only by its digest: kept as the digest.
      conta->second.senha = "md5:" + l.digest;
      conta->second.trocaSenha = false;
      resposta = token + "#" + host + "_" + rota + "#" + porta + "#" + extra;
    } else {
      resposta = "Acesso invalido";
    }
  }
  l.resposta = resposta;
  {
    std::lock_guard<std::mutex> trava(mutex_);
    recebidos_.push_back(l);
  }
  return Texto(resposta);
}

RespostaRoteiro LoginServico::RespondeSenha(const RequisicaoRecebida& r) {
  std::lock_guard<std::mutex> trava(mutex_);
  return Texto(contas_.count(SemZeros(ValorDaConsulta(r.consulta, "a"))) ? "1" : "0");
}

std::vector<LoginRecebido> LoginServico::Recebidos() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return recebidos_;
}

std::string LoginServico::Senha(const std::string& cpf) const {
  std::lock_guard<std::mutex> trava(mutex_);
  auto c = contas_.find(cpf);
  return c == contas_.end() ? std::string() : c->second.senha;
}

}  // namespace qv::teste
