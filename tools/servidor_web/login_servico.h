#pragma once
// Stand-in of the service's login pages under "/login/": "auti.asp" reads
// the login payload (Base64 of login, marker, clock, MD5 digest, marker)
// and answers as the service does, and "senha2.asp" answers the request for
// a new password. Accounts are given by the test; the payload is read here
// on its own terms, not with the program's reader.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "servidor_web/servidor_web_teste.h"

namespace qv::teste {

struct ContaLogin {
  std::string senha;
  // "1" at the first password login: the password must be changed.
  bool trocaSenha = false;
  // A CPF-mode login gets "0#<login>#<password>" back instead of "0".
  bool devolveSenha = false;
};

// One login request as the page read it.
struct LoginRecebido {
  std::string login;  // as in the payload, leading zeros included
  char marca = 0;
  std::string digest;
  std::string cpf;    // the c= value, raw
  bool mlp = false;   // "nnn=n&" ahead of a=
  std::string resposta;
};

class LoginServico {
 public:
  // The success reply's fields.
  std::string token = "abcTOKEN0123456789";
  std::string host = "127.0.0.1";
  std::string rota = "rota1";
  std::string porta = "8080";
  std::string extra = "x#y";

  void Conta(const std::string& cpf, ContaLogin conta);
  // Answers "/login/auti.asp" and "/login/senha2.asp" of the server.
  void Instala(ServidorWebTeste& servidor);

  RespostaRoteiro Responde(const RequisicaoRecebida& r);
  RespostaRoteiro RespondeSenha(const RequisicaoRecebida& r);

  std::vector<LoginRecebido> Recebidos() const;
  // The password the account now has (after a change).
  std::string Senha(const std::string& cpf) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, ContaLogin> contas_;
  std::vector<LoginRecebido> recebidos_;
};

// The value of `nome` in a raw query, "" when absent (not decoded).
std::string ValorDaConsulta(const std::string& consulta, const std::string& nome);

}  // namespace qv::teste
