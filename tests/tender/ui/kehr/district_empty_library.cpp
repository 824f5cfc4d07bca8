// A district library without any of the entries the project dialog asks for.
extern "C" __attribute__((visibility("default"))) void StartDAO() {}
