#pragma once

class BoardUsersPart;
class ConfigFiles;
class FacadeCore;

// The forms the facade fills itself, row by row: the board-user search, the board PIN, and the
// add and modify forms of board users, timers and special days, with the rows being edited.
class FacadeForms
{
public:
    FacadeForms(FacadeCore &core, BoardUsersPart &boardUsers, ConfigFiles &configFiles);

    void initStaticModels();
    void boardUserForm(int automationClass, bool userEditMode, int userIndex);
    void timerForm(bool editMode, int timerIndex);
    void specialDayForm(bool editMode, int sdIndex);

    // The rows the forms were last built for; -1 before.
    int currBoardUserIndex = -1;
    int currTimerIndex = -1;
    int currTimerSDIndex = -1;

private:
    void createBoardUsersSearchModel();
    void createBoardPasswordManModel();

    FacadeCore &m_core;
    BoardUsersPart &m_boardUsers;
    ConfigFiles &m_configFiles;
};
